<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Tarnex logo</source>
        <translation>Tarnex-Logo</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Author: A. N. Example</source>
        <extracomment>The name stays as it is.</extracomment>
        <translation>Autor: A. N. Example</translation>
    </message>
    <message>
        <source>Tel. 555-0100</source>
        <extracomment>The number stays as it is.</extracomment>
        <translation>Tel. 555-0100</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [PATH...]</source>
        <extracomment>%1 is the program&apos;s name; PATH and the options stay as they are typed.</extracomment>
        <translation>Aufruf: %1 [Optionen] [PATH...]</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it in the window.</source>
        <translation>Löscht Dateien so, dass ihr Inhalt und ihre Namen nur schwer wiederherzustellen sind.
Nichts wird gelöscht, bevor Sie es im Fenster bestätigen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>Für jede Datei angeben, was ein sicheres Löschen nicht erreichen könnte, und beenden (0: nichts gefunden, 1: etwas gefunden, 2: eine Datei konnte nicht untersucht werden).</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file.</source>
        <translation>Mit --check je Datei ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Eine auszuwählende Datei oder ein zu öffnender Ordner. Mehrere Dateien eines Ordners werden zusammen ausgewählt.</translation>
    </message>
    <message>
        <source>--json needs --check</source>
        <translation>--json erfordert --check</translation>
    </message>
</context>
<context>
    <name>DirectoryReader</name>
    <message>
        <source>The directory holds more names than the list can show</source>
        <translation>Der Ordner enthält mehr Namen, als die Liste anzeigen kann</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>A failure&apos;s message made a sentence: the full stop the message lacks.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>The name is a directory; only plain files are deleted.</source>
        <translation>Der Name ist ein Ordner; gelöscht werden nur gewöhnliche Dateien.</translation>
    </message>
    <message>
        <source>The name is a symbolic link; only plain files are deleted, never through a link.</source>
        <translation>Der Name ist eine symbolische Verknüpfung; gelöscht werden nur gewöhnliche Dateien, nie über eine Verknüpfung.</translation>
    </message>
    <message>
        <source>The name is a FIFO (a named pipe); only plain files are deleted.</source>
        <translation>Der Name ist ein FIFO (eine benannte Pipe); gelöscht werden nur gewöhnliche Dateien.</translation>
    </message>
    <message>
        <source>The name is a socket; only plain files are deleted.</source>
        <translation>Der Name ist ein Socket; gelöscht werden nur gewöhnliche Dateien.</translation>
    </message>
    <message>
        <source>The name is a device; only plain files are deleted.</source>
        <translation>Der Name ist ein Gerät; gelöscht werden nur gewöhnliche Dateien.</translation>
    </message>
    <message>
        <source>The name is not a plain file; only plain files are deleted.</source>
        <translation>Der Name ist keine gewöhnliche Datei; gelöscht werden nur gewöhnliche Dateien.</translation>
    </message>
    <message>
        <source>Another program moved or replaced the file meanwhile.</source>
        <translation>Ein anderes Programm hat die Datei inzwischen verschoben oder ersetzt.</translation>
    </message>
    <message>
        <source>The disk took no more data.</source>
        <translation>Der Datenträger hat keine weiteren Daten angenommen.</translation>
    </message>
    <message>
        <source>The path is too long, or does not end in the name of a file.</source>
        <translation>Der Pfad ist zu lang oder endet nicht mit dem Namen einer Datei.</translation>
    </message>
    <message>
        <source>It happened while the file&apos;s directory was opened.</source>
        <translation>Es geschah beim Öffnen des Ordners der Datei.</translation>
    </message>
    <message>
        <source>It happened while the file was looked up.</source>
        <translation>Es geschah beim Nachschlagen der Datei.</translation>
    </message>
    <message>
        <source>It happened while the file was opened for writing.</source>
        <translation>Es geschah beim Öffnen der Datei zum Schreiben.</translation>
    </message>
    <message>
        <source>It happened while the file was renamed to a temporary name.</source>
        <translation>Es geschah beim Umbenennen der Datei in einen vorläufigen Namen.</translation>
    </message>
    <message>
        <source>It happened while the file was overwritten.</source>
        <translation>Es geschah beim Überschreiben der Datei.</translation>
    </message>
    <message>
        <source>It happened while the file was cut to zero length.</source>
        <translation>Es geschah beim Kürzen der Datei auf die Länge null.</translation>
    </message>
    <message>
        <source>It happened while the file was erased.</source>
        <translation>Es geschah beim Entfernen der Datei.</translation>
    </message>
    <message>
        <source>It happened while the temporary name ~ was cleaned up.</source>
        <translation>Es geschah beim Aufräumen des vorläufigen Namens ~.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Ungültiges Laufwerk</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Nothing was changed, except that the file&apos;s owner may now read and write it.</source>
        <translation>Es wurde nichts verändert, außer dass der Besitzer der Datei sie nun lesen und schreiben darf.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has not been overwritten.</source>
        <translation>Die Datei heißt jetzt ~~~~~~~~.~~~ und wurde nicht überschrieben.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has not been overwritten.</source>
        <translation>Die Datei heißt jetzt ~ und wurde nicht überschrieben.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been partly overwritten.</source>
        <translation>Die Datei heißt jetzt ~ und wurde teilweise überschrieben.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been overwritten.</source>
        <translation>Die Datei heißt jetzt ~ und wurde überschrieben.</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has moved it away from the name ~.</source>
        <translation>Die Datei wurde nicht überschrieben; ein anderes Programm hat sie vom Namen ~ wegbewegt.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has moved it away from the name ~.</source>
        <translation>Die Datei wurde überschrieben; ein anderes Programm hat sie vom Namen ~ wegbewegt.</translation>
    </message>
    <message>
        <source>The file&apos;s contents were destroyed and its name is gone; only the clean-up of the last temporary name failed.</source>
        <translation>Der Inhalt der Datei wurde vernichtet und ihr Name ist fort; nur das Aufräumen des letzten vorläufigen Namens ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The file, or a directory on its path, does not exist.</source>
        <translation>Die Datei oder ein Ordner auf ihrem Pfad existiert nicht.</translation>
    </message>
    <message>
        <source>A name on the path is not a directory.</source>
        <translation>Ein Name auf dem Pfad ist kein Ordner.</translation>
    </message>
    <message>
        <source>The name or the path is too long.</source>
        <translation>Der Name oder der Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>The file system refused the request as invalid.</source>
        <translation>Das Dateisystem hat die Anforderung als ungültig abgelehnt.</translation>
    </message>
    <message>
        <source>This program has too many files open.</source>
        <translation>Dieses Programm hat zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>The system has too many files open.</source>
        <translation>Das System hat zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>You do not have permission for the file or its directory.</source>
        <translation>Sie haben keine Berechtigung für die Datei oder ihren Ordner.</translation>
    </message>
    <message>
        <source>The system does not permit it: the file or its directory may be immutable or append-only, or belong to another user.</source>
        <translation>Das System erlaubt es nicht: Die Datei oder ihr Ordner ist vielleicht unveränderlich oder nur erweiterbar oder gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).</source>
        <translation>Eine andere Datei trägt bereits einen der vorläufigen Namen (~~~~~~~~.~~~ oder ~).</translation>
    </message>
    <message>
        <source>The file system is mounted read-only.</source>
        <translation>Das Dateisystem ist schreibgeschützt eingehängt.</translation>
    </message>
    <message>
        <source>The name is a directory.</source>
        <translation>Der Name ist ein Ordner.</translation>
    </message>
    <message>
        <source>The name is a symbolic link, or the path has too many of them.</source>
        <translation>Der Name ist eine symbolische Verknüpfung, oder der Pfad enthält zu viele davon.</translation>
    </message>
    <message>
        <source>The directory is not empty.</source>
        <translation>Der Ordner ist nicht leer.</translation>
    </message>
    <message>
        <source>The device is not there or not ready.</source>
        <translation>Das Gerät ist nicht vorhanden oder nicht bereit.</translation>
    </message>
    <message>
        <source>The names are on different file systems.</source>
        <translation>Die Namen liegen auf verschiedenen Dateisystemen.</translation>
    </message>
    <message>
        <source>The file or its device is in use.</source>
        <translation>Die Datei oder ihr Gerät wird gerade benutzt.</translation>
    </message>
    <message>
        <source>The file is a program that is running.</source>
        <translation>Die Datei ist ein Programm, das gerade läuft.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>Ihr Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The file is too large for the file system.</source>
        <translation>Die Datei ist zu groß für das Dateisystem.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Der Datenträger hat einen Ein-/Ausgabefehler gemeldet.</translation>
    </message>
    <message>
        <source>Another program holds a lock or lease on the file.</source>
        <translation>Ein anderes Programm hält eine Sperre oder einen Lease auf die Datei.</translation>
    </message>
    <message>
        <source>The system is out of memory.</source>
        <translation>Das System hat keinen Speicher mehr frei.</translation>
    </message>
    <message>
        <source>The file&apos;s handle on the network file system is no longer valid.</source>
        <translation>Der Verweis auf die Datei im Netzwerkdateisystem ist nicht mehr gültig.</translation>
    </message>
    <message>
        <source>The file system does not support this operation.</source>
        <translation>Das Dateisystem unterstützt diesen Vorgang nicht.</translation>
    </message>
    <message>
        <source>The network file system could not be reached.</source>
        <translation>Das Netzwerkdateisystem war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The system reported error %1 (%2).</source>
        <translation>Das System hat den Fehler %1 gemeldet (%2).</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation>Unerwarteter Fehler unbekannter Art</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Double-click or press Enter on a directory to open it</source>
        <translation>Doppelklicken oder die Eingabetaste drücken, um einen Ordner zu öffnen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Select files and press Delete to shred them</source>
        <translation>Dateien auswählen und Löschen drücken, um sie zu schreddern</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a command: delete the selected files</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the clock field that shows today&apos;s date</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the clock field that shows the time of day</comment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>About</source>
        <comment>a command: show the product information</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close tarnex</source>
        <translation>tarnex schließen</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Überprüfung</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Deleting</source>
        <comment>the caption of the window shown while files are deleted</comment>
        <translation>Löschen läuft</translation>
    </message>
    <message>
        <source>Overwriting the file...</source>
        <translation>Die Datei wird überschrieben...</translation>
    </message>
    <message>
        <source>Overwrite progress</source>
        <translation>Fortschritt des Überschreibens</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>tarnex: no display: %1; run it in a desktop session or set DISPLAY or WAYLAND_DISPLAY to one, or use --check to check files without a window</source>
        <extracomment>The line printed when there is no display; %1 says why.</extracomment>
        <translation>tarnex: keine Anzeige: %1; starten Sie es in einer Desktop-Sitzung, setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine Anzeige, oder prüfen Sie Dateien mit --check ohne Fenster</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>cannot open a window with %1</source>
        <extracomment>%1 names the variables and their values: &quot;DISPLAY=:5&quot;.</extracomment>
        <translation>mit %1 lässt sich kein Fenster öffnen</translation>
    </message>
</context>
<context>
    <name>StartPaths</name>
    <message>
        <source>Not a plain file or a directory</source>
        <translation>Weder eine gewöhnliche Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>Only files of one directory are selected together; not in %1, so not selected:</source>
        <extracomment>%1 is the directory whose files are selected; the paths left out follow.</extracomment>
        <translation>Nur Dateien eines Ordners werden zusammen ausgewählt; nicht in %1 und daher nicht ausgewählt:</translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>the delete stopped before the overwrite reached the disk</source>
        <translation>Das Löschen hielt an, bevor das Überschreiben den Datenträger erreichte</translation>
    </message>
    <message>
        <source>the file system does not tell where files are stored</source>
        <translation>Das Dateisystem gibt nicht an, wo Dateien gespeichert sind</translation>
    </message>
    <message>
        <source>the file system is on a network, in a program or over another file system, out of reach of a check</source>
        <translation>Das Dateisystem liegt im Netzwerk, in einem Programm oder über einem anderen Dateisystem, außer Reichweite einer Prüfung</translation>
    </message>
    <message>
        <source>the file system wrote the overwrite to other blocks</source>
        <translation>Das Dateisystem hat das Überschreiben in andere Blöcke geschrieben</translation>
    </message>
    <message>
        <source>its blocks are shared with another file</source>
        <translation>Ihre Blöcke werden mit einer anderen Datei geteilt</translation>
    </message>
    <message>
        <source>the file system stores it compressed or encoded</source>
        <translation>Das Dateisystem speichert sie komprimiert oder kodiert</translation>
    </message>
    <message>
        <source>the file system keeps it among its own records</source>
        <translation>Das Dateisystem verwahrt sie zwischen seinen eigenen Verwaltungsdaten</translation>
    </message>
    <message>
        <source>the file system packs it with other data</source>
        <translation>Das Dateisystem packt sie mit anderen Daten zusammen</translation>
    </message>
    <message>
        <source>the file system does not tell where it is stored</source>
        <translation>Das Dateisystem gibt nicht an, wo sie gespeichert ist</translation>
    </message>
    <message>
        <source>the file system had not yet placed it on the disk</source>
        <translation>Das Dateisystem hatte sie noch nicht auf dem Datenträger abgelegt</translation>
    </message>
    <message>
        <source>reading it back was turned off</source>
        <translation>Das Zurücklesen war ausgeschaltet</translation>
    </message>
    <message>
        <source>neither the device nor the file could be read past the cache</source>
        <translation>Weder das Gerät noch die Datei ließ sich am Cache vorbei lesen</translation>
    </message>
    <message>
        <source>on the disk</source>
        <translation>auf dem Datenträger</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>the old contents may remain %1: %2.</source>
        <translation>der alte Inhalt kann %1 erhalten bleiben: %2.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes read back %3 do not hold the overwrite: the old contents may remain there.</source>
        <translation>%1 von %2 %3 zurückgelesenen Bytes enthalten das Überschreiben nicht: Der alte Inhalt kann dort erhalten bleiben.</translation>
    </message>
    <message>
        <source>the overwrite could not be verified: %1.</source>
        <translation>das Überschreiben ließ sich nicht überprüfen: %1.</translation>
    </message>
    <message>
        <source>The storage check had found: %1.</source>
        <translation>Die Speicherprüfung hatte gefunden: %1.</translation>
    </message>
    <message>
        <source>The storage check had found nothing that keeps old contents.</source>
        <translation>Die Speicherprüfung hatte nichts gefunden, was alte Inhalte bewahrt.</translation>
    </message>
    <message>
        <source>Deleted and verified on the device: %1</source>
        <translation>Gelöscht und auf dem Gerät überprüft: %1</translation>
    </message>
    <message>
        <source>Deleted and read back from the drive: %1</source>
        <translation>Gelöscht und vom Laufwerk zurückgelesen: %1</translation>
    </message>
    <message>
        <source>Deleted, but the overwrite went elsewhere: %1</source>
        <translation>Gelöscht, aber das Überschreiben ging anderswohin: %1</translation>
    </message>
    <message>
        <source>Deleted, but not all overwritten: %1</source>
        <translation>Gelöscht, aber nicht ganz überschrieben: %1</translation>
    </message>
    <message>
        <source>Deleted, not verified: %1</source>
        <translation>Gelöscht, nicht überprüft: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files: %2</source>
        <translation>%1 Dateien gelöscht: %2</translation>
    </message>
    <message>
        <source>%1 was deleted, but %2</source>
        <translation>%1 wurde gelöscht, aber %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n auf dem Gerät überprüft</numerusform>
            <numerusform>%n auf dem Gerät überprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back from the drive</source>
        <translation>
            <numerusform>%n vom Laufwerk zurückgelesen</numerusform>
            <numerusform>%n vom Laufwerk zurückgelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten elsewhere</source>
        <translation>
            <numerusform>%n anderswo überschrieben</numerusform>
            <numerusform>%n anderswo überschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not all overwritten</source>
        <translation>
            <numerusform>%n nicht ganz überschrieben</numerusform>
            <numerusform>%n nicht ganz überschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not verified</source>
        <translation>
            <numerusform>%n nicht überprüft</numerusform>
            <numerusform>%n nicht überprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were deleted, but their old contents may remain on the disk</source>
        <translation>
            <numerusform>%n von %1 Dateien wurde gelöscht, aber ihr alter Inhalt kann auf dem Datenträger erhalten bleiben</numerusform>
            <numerusform>%n von %1 Dateien wurden gelöscht, aber ihr alter Inhalt kann auf dem Datenträger erhalten bleiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>; %n weitere ließ sich nicht überprüfen</numerusform>
            <numerusform>; %n weitere ließen sich nicht überprüfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were deleted, but their overwrite could not be verified</source>
        <translation>
            <numerusform>%n von %1 Dateien wurde gelöscht, aber ihr Überschreiben ließ sich nicht überprüfen</numerusform>
            <numerusform>%n von %1 Dateien wurden gelöscht, aber ihr Überschreiben ließ sich nicht überprüfen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Löschen.. %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>Not listed, so not selected</source>
        <translation>Nicht aufgeführt, daher nicht ausgewählt</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>Keine Dateien ausgewählt </translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Löschen.. %1 Dateien</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source> (%1 of %2: %3)</source>
        <extracomment>After a finding: &quot;(2 files of 5: a.txt, b.txt)&quot;.</extracomment>
        <translation> (%1 von %2: %3)</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (Datei %2 von %3)</translation>
    </message>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Nur Dateien auf diesem Computer lassen sich schreddern; nicht geöffnet:</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it failed.</extracomment>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>It was file %1 of %2</source>
        <translation>Es war Datei %1 von %2</translation>
    </message>
    <message>
        <source>; none was deleted before it</source>
        <extracomment>Follows &quot;It was file 3 of 5&quot;.</extracomment>
        <translation>; davor wurde keine gelöscht</translation>
    </message>
    <message>
        <source>; the file before it was deleted</source>
        <translation>; die Datei davor wurde gelöscht</translation>
    </message>
    <message>
        <source>; the %1 files before it were deleted</source>
        <translation>; die %1 Dateien davor wurden gelöscht</translation>
    </message>
    <message>
        <source>, the one after it was left alone</source>
        <extracomment>Follows &quot;It was file 3 of 5; the 2 files before it were deleted&quot;.</extracomment>
        <translation>, die danach blieb unberührt</translation>
    </message>
    <message>
        <source>, the %1 after it were left alone</source>
        <translation>, die %1 danach blieben unberührt</translation>
    </message>
</context>
<context>
    <name>tarnex::MessageDialog</name>
    <message>
        <source>Warning</source>
        <comment>the caption of a message box</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the caption of a message box</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The three buttons may share a box: their &amp; letters must differ.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tarnex::ProgressWindow</name>
    <message>
        <source>Overwriting %1</source>
        <translation>%1 wird überschrieben</translation>
    </message>
    <message>
        <source>Erasing… %1</source>
        <translation>Entfernen… %1</translation>
    </message>
    <message>
        <source>%1 of %2 on the disk</source>
        <translation>%1 von %2 auf dem Datenträger</translation>
    </message>
</context>
</TS>
