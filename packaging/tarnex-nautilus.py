# "Shred with Tarnex" for files and "Shred Folder with Tarnex" for one folder
# in GNOME Files, as the Dolphin and Nemo actions give them. Nautilus loads
# this through python3-nautilus from /usr/share/nautilus-python/extensions.
import os
import subprocess

from gi.repository import GObject, Nautilus

# The same words as the other file managers' actions.
LABELS = {
    "files": {
        "": "Shred with Tarnex",
        "de": "Mit Tarnex schreddern",
        "fr": "Broyer avec Tarnex",
        "es": "Triturar con Tarnex",
        "it": "Distruggi con Tarnex",
        "pt_BR": "Triturar com o Tarnex",
        "ja": "Tarnex でシュレッド",
    },
    "folder": {
        "": "Shred Folder with Tarnex",
        "de": "Ordner mit Tarnex schreddern",
        "fr": "Broyer le dossier avec Tarnex",
        "es": "Triturar la carpeta con Tarnex",
        "it": "Distruggi la cartella con Tarnex",
        "pt_BR": "Triturar a pasta com o Tarnex",
        "ja": "Tarnex でフォルダーをシュレッド",
    },
}


def _language():
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        value = os.environ.get(variable, "")
        if value:
            return value.split(":")[0].split(".")[0]
    return ""


def label(kind):
    words = LABELS[kind]
    language = _language()
    return words.get(language) or words.get(language.split("_")[0]) or words[""]


def _local_path(info):
    if info.get_uri_scheme() != "file":
        return None
    location = info.get_location()
    return location.get_path() if location is not None else None


def _start(arguments):
    # Tarnex opens its own window and asks before anything is deleted; the
    # file manager does not wait for it.
    subprocess.Popen(arguments, start_new_session=True)


class TarnexMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, files):
        paths = [_local_path(info) for info in files]
        if not files or None in paths:
            return []
        directories = [info.is_directory() for info in files]
        if not any(directories):
            item = Nautilus.MenuItem(name="Tarnex::Shred", label=label("files"),
                                     icon="org.example.Tarnex")
            item.connect("activate", lambda *_: _start(["tarnex", *paths]))
            return [item]
        if len(files) == 1:
            item = Nautilus.MenuItem(name="Tarnex::ShredFolder", label=label("folder"),
                                     icon="org.example.Tarnex")
            item.connect("activate", lambda *_: _start(["tarnex", "--delete-folder", paths[0]]))
            return [item]
        return []
