# The GNOME Files extension, read through Nautilus's own typelib: which items
# it offers for which selections, and what each one starts.
import os
import sys
import tempfile
import types

try:
    import gi

    gi.require_version("Nautilus", "4.0")
    from gi.repository import Gio, Nautilus  # noqa: F401
except (ImportError, ValueError) as error:
    print(f"skipped: Nautilus's typelib cannot be loaded here: {error}")
    sys.exit(77)

# Loaded as python3-nautilus loads it: the file run as a module of its own.
extension = types.ModuleType("tarnex_nautilus")
with open(sys.argv[1], encoding="utf-8") as source:
    exec(compile(source.read(), sys.argv[1], "exec"), extension.__dict__)

started = []
extension.subprocess.Popen = lambda arguments, **_: started.append(arguments)


class Info:
    def __init__(self, path, directory=False, scheme="file"):
        self.path, self.directory, self.scheme = path, directory, scheme

    def get_uri_scheme(self):
        return self.scheme

    def get_location(self):
        return Gio.File.new_for_path(self.path)

    def is_directory(self):
        return self.directory


failures = []


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: got {got!r}, wanted {wanted!r}")


provider = extension.TarnexMenuProvider()
work = tempfile.mkdtemp()
odd = os.path.join(work, "-odd name\n.txt")
cases = [
    ("two files", [Info(odd), Info(work + "/b.txt")], "Shred with Tarnex", ["tarnex", odd, work + "/b.txt"]),
    ("one folder", [Info(work + "/tree", True)], "Shred Folder with Tarnex",
     ["tarnex", "--delete-folder", work + "/tree"]),
    ("two folders", [Info(work + "/a", True), Info(work + "/b", True)], None, None),
    ("a file and a folder", [Info(work + "/a"), Info(work + "/b", True)], None, None),
    ("a remote file", [Info("/x", scheme="sftp")], None, None),
    ("nothing", [], None, None),
]
for what, files, wanted_label, wanted_start in cases:
    items = provider.get_file_items(files)
    expect(what + ": items", len(items), 0 if wanted_label is None else 1)
    if wanted_label is None or not items:
        continue
    expect(what + ": a Nautilus item", isinstance(items[0], Nautilus.MenuItem), True)
    expect(what + ": label", items[0].get_property("label"), wanted_label)
    started.clear()
    items[0].activate()
    expect(what + ": started", started, [wanted_start])

os.environ["LANGUAGE"] = "de_DE"
items = provider.get_file_items([Info(work + "/tree", True)])
expect("German", items[0].get_property("label"), "Ordner mit Tarnex schreddern")
os.environ["LANGUAGE"] = "ja"
items = provider.get_file_items([Info(work + "/a.txt")])
expect("Japanese", items[0].get_property("label"), "Tarnex でシュレッド")

os.rmdir(work)
for failure in failures:
    print("nautilus extension:", failure)
print(f"{len(cases) + 2 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
