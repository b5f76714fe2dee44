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
    <name>Certificate</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>kind unknown</source>
        <translation>Art unbekannt</translation>
    </message>
    <message>
        <source>rotational</source>
        <translation>rotierend</translation>
    </message>
    <message>
        <source>solid-state</source>
        <translation>Solid-State</translation>
    </message>
    <message>
        <source>Disk: %1, serial %2, %3 (%4). File system: %5 at %6.</source>
        <translation>Datenträger: %1, Seriennummer %2, %3 (%4). Dateisystem: %5 in %6.</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was verified on the device</source>
        <translation>Gelöscht; das Überschreiben wurde auf dem Gerät geprüft</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was read back through the file</source>
        <translation>Gelöscht; das Überschreiben wurde über die Datei zurückgelesen</translation>
    </message>
    <message>
        <source>Deleted; the overwrite went to other blocks: the old contents may remain in free blocks</source>
        <translation>Gelöscht; das Überschreiben ging in andere Blöcke: der alte Inhalt kann in freien Blöcken bleiben</translation>
    </message>
    <message>
        <source>Deleted; some of the old blocks do not hold the pattern</source>
        <translation>Gelöscht; einige der alten Blöcke enthalten das Muster nicht</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>Deleted; the overwrite could not be verified</source>
        <translation>Gelöscht; das Überschreiben konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>the files of a folder</source>
        <translation>die Dateien eines Ordners</translation>
    </message>
    <message>
        <source>the files of the Trash</source>
        <translation>die Dateien des Papierkorbs</translation>
    </message>
    <message>
        <source>the free space of a file system</source>
        <translation>der freie Speicher eines Dateisystems</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>The free space of the file system was filled with files of a generated pattern, flushed to the device, and the files were removed. What the fill could not reach is given below with the figures.</source>
        <translation>Der freie Speicher des Dateisystems wurde mit Dateien eines erzeugten Musters gefüllt, auf das Gerät geschrieben, und die Dateien wurden entfernt. Was die Füllung nicht erreichen konnte, steht unten bei den Zahlen.</translation>
    </message>
    <message>
        <source>every overwritten block was read back</source>
        <translation>jeder überschriebene Block wurde zurückgelesen</translation>
    </message>
    <message>
        <source>nothing was read back; only the block maps before and after the overwrite were compared</source>
        <translation>nichts wurde zurückgelesen; nur die Blocklisten vor und nach dem Überschreiben wurden verglichen</translation>
    </message>
    <message>
        <source>samples of the overwritten blocks were read back, spread over the whole file; a block not read is not proven</source>
        <translation>Stichproben der überschriebenen Blöcke, über die ganze Datei verteilt, wurden zurückgelesen; ein nicht gelesener Block ist nicht bewiesen</translation>
    </message>
    <message>
        <source>Each file was renamed to throwaway names, its data blocks were overwritten once, in place, with a generated pattern, and flushed to the device. Then the overwrite was verified (mode: %1): %2. Then the file was cut to zero length and its name erased. Where a step was not done, the file&apos;s line says so.</source>
        <translation>Jede Datei wurde in Wegwerfnamen umbenannt, ihre Datenblöcke wurden einmal an Ort und Stelle mit einem erzeugten Muster überschrieben und auf das Gerät geschrieben. Dann wurde das Überschreiben geprüft (Modus: %1): %2. Dann wurde die Datei auf die Länge null gekürzt und ihr Name gelöscht. Wo ein Schritt nicht getan wurde, sagt es die Zeile der Datei.</translation>
    </message>
    <message>
        <source>Spare cells of solid-state drives: such a drive writes an overwrite to cells of its own choosing, and older copies in its spare cells are out of reach of any overwrite and of this verification. (Stated for every disk that is solid-state or whose kind is unknown.)</source>
        <translation>Reservezellen von Solid-State-Laufwerken: ein solches Laufwerk schreibt ein Überschreiben in Zellen seiner Wahl, und ältere Kopien in seinen Reservezellen sind für jedes Überschreiben und für diese Prüfung unerreichbar. (Angegeben für jeden Datenträger, der Solid-State ist oder dessen Art unbekannt ist.)</translation>
    </message>
    <message>
        <source>Remapped sectors and the disk&apos;s own caches: what a disk has moved away from its bad sectors is beyond what any program can write or read.</source>
        <translation>Umgelagerte Sektoren und die eigenen Caches des Datenträgers: was ein Datenträger aus seinen defekten Sektoren verlagert hat, kann kein Programm schreiben oder lesen.</translation>
    </message>
    <message>
        <source>Journal copies: the file system keeps a journal, which may hold copies of data or names written earlier; the overwrite does not reach it.</source>
        <translation>Kopien im Journal: das Dateisystem führt ein Journal, das Kopien früher geschriebener Daten oder Namen enthalten kann; das Überschreiben erreicht es nicht.</translation>
    </message>
    <message>
        <source>Copy-on-write: the file system writes changes to new blocks, so the old blocks may remain until they are reused.</source>
        <translation>Copy-on-Write: das Dateisystem schreibt Änderungen in neue Blöcke, daher können die alten Blöcke bleiben, bis sie wiederverwendet werden.</translation>
    </message>
    <message>
        <source>Snapshots: a snapshot of the file system or of the storage under it (a volume, a virtual machine&apos;s disk) taken before the run keeps the old contents.</source>
        <translation>Schnappschüsse: ein vor dem Lauf erstellter Schnappschuss des Dateisystems oder des Speichers darunter (ein Volume, der Datenträger einer virtuellen Maschine) behält den alten Inhalt.</translation>
    </message>
    <message>
        <source>Shared blocks: blocks a file shared with other files stay with those files.</source>
        <translation>Geteilte Blöcke: Blöcke, die eine Datei mit anderen Dateien teilte, bleiben bei diesen Dateien.</translation>
    </message>
    <message>
        <source>Storage out of reach: a network, user-space, union or memory file system decides itself where data goes; nothing on it was proven on a device.</source>
        <translation>Unerreichbarer Speicher: ein Netzwerk-, Userspace-, Union- oder Speicherdateisystem entscheidet selbst, wohin Daten gehen; nichts darauf wurde auf einem Gerät bewiesen.</translation>
    </message>
    <message>
        <source>Other names: a file had other names, which were not deleted.</source>
        <translation>Andere Namen: eine Datei hatte andere Namen, die nicht gelöscht wurden.</translation>
    </message>
    <message>
        <source>Space in use: the files that exist, and the free space the fill could not take (given above), were not overwritten; nor were copies of deleted files kept elsewhere (backups, other disks).</source>
        <translation>Belegter Speicher: die vorhandenen Dateien und der freie Speicher, den die Füllung nicht nehmen konnte (oben angegeben), wurden nicht überschrieben; ebenso wenig anderswo aufbewahrte Kopien gelöschter Dateien (Sicherungen, andere Datenträger).</translation>
    </message>
    <message>
        <source>Other copies of a file: backups, copies that programs made (saved versions, caches, thumbnails, swap) and files with the same contents are not among the files listed.</source>
        <translation>Andere Kopien einer Datei: Sicherungen, von Programmen angelegte Kopien (gespeicherte Versionen, Caches, Vorschaubilder, Auslagerung) und Dateien mit demselben Inhalt sind nicht unter den aufgeführten Dateien.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) may have their old contents left on the disk, as their verdicts say.</source>
        <translation>
            <numerusform>%n Datei kann ihren alten Inhalt auf dem Datenträger haben, wie ihr Ergebnis sagt.</numerusform>
            <numerusform>%n Dateien können ihren alten Inhalt auf dem Datenträger haben, wie ihre Ergebnisse sagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be verified: nothing is proven of where their old contents went.</source>
        <translation>
            <numerusform>%n Datei konnte nicht geprüft werden: nichts ist bewiesen, wohin ihr alter Inhalt ging.</numerusform>
            <numerusform>%n Dateien konnten nicht geprüft werden: nichts ist bewiesen, wohin ihr alter Inhalt ging.</numerusform>
        </translation>
    </message>
    <message>
        <source>checked on the device</source>
        <translation>auf dem Gerät geprüft</translation>
    </message>
    <message>
        <source>checked through the file, past the cache</source>
        <translation>über die Datei geprüft, am Cache vorbei</translation>
    </message>
    <message>
        <source>checked by the block maps only</source>
        <translation>nur über die Blocklisten geprüft</translation>
    </message>
    <message>
        <source>nothing could be checked</source>
        <translation>nichts konnte geprüft werden</translation>
    </message>
    <message>
        <source>not overwritten: %1</source>
        <translation>nicht überschrieben: %1</translation>
    </message>
    <message>
        <source>left as: %1</source>
        <translation>hinterlassen als: %1</translation>
    </message>
    <message>
        <source>done: filled and given back</source>
        <translation>fertig: gefüllt und zurückgegeben</translation>
    </message>
    <message>
        <source>stopped by the user; the fill files are gone</source>
        <translation>vom Benutzer angehalten; die Fülldateien sind entfernt</translation>
    </message>
    <message>
        <source>refused: nothing was written</source>
        <translation>abgelehnt: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>declined: nothing was written</source>
        <translation>verneint: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Free before</source>
        <translation>Frei vorher</translation>
    </message>
    <message>
        <source>Overwritten and flushed</source>
        <translation>Überschrieben und geschrieben</translation>
    </message>
    <message>
        <source>Free when full, not reached</source>
        <translation>Frei bei voll, nicht erreicht</translation>
    </message>
    <message>
        <source>Of that, the superuser&apos;s reserve</source>
        <translation>Davon die Reserve des Superusers</translation>
    </message>
    <message>
        <source>Free after</source>
        <translation>Frei nachher</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Size of the files</source>
        <translation>Größe der Dateien</translation>
    </message>
    <message>
        <source>Bytes checked</source>
        <translation>Geprüfte Byte</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>Der Lauf</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>What was deleted</source>
        <translation>Was gelöscht wurde</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Ausgeführt von</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (Benutzerkennung %2)</translation>
    </message>
    <message>
        <source>On the host</source>
        <translation>Auf dem Rechner</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>%1 is there, but is no good signature of this report</source>
        <translation>%1 ist da, aber keine gültige Signatur dieses Berichts</translation>
    </message>
    <message>
        <source>signed with the %1 key, in %2</source>
        <translation>signiert mit dem Schlüssel %1, in %2</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>nicht signiert</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>To check it</source>
        <translation>Zum Prüfen</translation>
    </message>
    <message>
        <source>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</source>
        <translation>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</translation>
    </message>
    <message>
        <source>The files</source>
        <translation>Die Dateien</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Certificate of deletion</source>
        <translation>Löschbescheinigung</translation>
    </message>
    <message>
        <source>What Tarnex did and what its verification proved, as its report records it. It claims compliance with no standard.</source>
        <translation>Was Tarnex getan und was seine Prüfung bewiesen hat, wie sein Bericht es festhält. Es beansprucht die Einhaltung keiner Norm.</translation>
    </message>
    <message>
        <source>The free space</source>
        <translation>Der freie Speicher</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>What this does not reach</source>
        <translation>Was dies nicht erreicht</translation>
    </message>
    <message>
        <source>tarnex: %1 is not whole, so no certificate was written: %2</source>
        <translation>tarnex: %1 ist nicht vollständig, daher wurde keine Bescheinigung geschrieben: %2</translation>
    </message>
    <message>
        <source>tarnex: cannot write the certificate %1: %2</source>
        <translation>tarnex: die Bescheinigung %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <translation>Der Bericht %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>Für jede Datei angeben, was ein sicheres Löschen nicht erreichen könnte, und beenden (0: nichts gefunden, 1: etwas gefunden, 2: eine Datei konnte nicht untersucht werden).</translation>
    </message>
    <message>
        <source>tarnex: %1 needs at least one PATH</source>
        <translation>tarnex: %1 erfordert mindestens einen PATH</translation>
    </message>
    <message>
        <source>This is what an interrupted delete left, partly overwritten; &quot;tarnex --resume&quot; finishes that delete from where it stopped.</source>
        <translation>Dies hat ein unterbrochenes Löschen hinterlassen, teilweise überschrieben; &quot;tarnex --resume&quot; beendet dieses Löschen dort, wo es aufgehört hat.</translation>
    </message>
    <message>
        <source>This name is the one a delete gives a file on its way out: it may be what an interrupted delete left, partly overwritten, of which no record is kept; deleting it (&quot;tarnex --delete&quot;) finishes that delete.</source>
        <translation>Diesen Namen gibt ein Löschen einer Datei auf ihrem letzten Weg: es kann sein, dass ein unterbrochenes Löschen sie hinterlassen hat, teilweise überschrieben, ohne dass ein Eintrag davon bleibt; sie zu löschen (&quot;tarnex --delete&quot;) beendet dieses Löschen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Eine auszuwählende Datei oder ein zu öffnender Ordner. Mehrere Dateien eines Ordners werden zusammen ausgewählt.</translation>
    </message>
    <message>
        <source>Overwrite the free space of the file system that holds DIR, the one PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask).</source>
        <translation>Den freien Speicherplatz des Dateisystems überschreiben, auf dem DIR liegt (der eine PATH), und beenden (0: erledigt, 1: fehlgeschlagen oder angehalten, 2: Rückfrage nicht möglich).</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it.</source>
        <translation>Löscht Dateien so, dass ihr Inhalt und ihre Namen nur schwer wiederherzustellen sind.
Nichts wird gelöscht, bevor Sie es bestätigen.</translation>
    </message>
    <message>
        <source>Delete the given files without a window, after one question on the terminal. Exit code 0 when every file was deleted, 1 when any was not, 2 for a usage error.</source>
        <translation>Die angegebenen Dateien ohne Fenster löschen, nach einer Rückfrage im Terminal. Exit-Code 0, wenn jede Datei gelöscht wurde, 1, wenn eine nicht gelöscht wurde, 2 bei einem Aufruffehler.</translation>
    </message>
    <message>
        <source>With --delete or --wipe-free-space: go ahead without asking; needed where there is no terminal to ask on.</source>
        <translation>Mit --delete oder --wipe-free-space: ohne Rückfrage fortfahren; nötig, wo kein Terminal zum Fragen da ist.</translation>
    </message>
    <message>
        <source>With --delete: one line for each file deleted.</source>
        <translation>Mit --delete: eine Zeile je gelöschter Datei.</translation>
    </message>
    <message>
        <source>--delete cannot be given with --check or --wipe-free-space</source>
        <translation>--delete lässt sich nicht mit --check oder --wipe-free-space kombinieren</translation>
    </message>
    <message>
        <source>--verbose goes with --delete</source>
        <translation>--verbose gehört zu --delete</translation>
    </message>
    <message>
        <source>--yes goes with --delete or --wipe-free-space</source>
        <translation>--yes gehört zu --delete oder --wipe-free-space</translation>
    </message>
    <message>
        <source>--delete needs at least one file</source>
        <translation>--delete erfordert mindestens eine Datei</translation>
    </message>
    <message>
        <source>With --delete: delete folders and everything in them.</source>
        <translation>Mit --delete: Ordner samt Inhalt löschen.</translation>
    </message>
    <message>
        <source>With --delete: empty the Trash securely, with the trash folders of other mounted file systems that are yours.</source>
        <translation>Mit --delete: den Papierkorb sicher leeren, samt den Papierkorbordnern anderer eingehängter Dateisysteme, die Ihnen gehören.</translation>
    </message>
    <message>
        <source>With --delete: how much of each overwrite is read back: sample (the default), full, or none (the block maps are still compared).</source>
        <translation>Mit --delete: wie viel von jedem Überschreiben zurückgelesen wird: sample (Vorgabe), full oder none (die Blockzuordnungen werden trotzdem verglichen).</translation>
    </message>
    <message>
        <source>--%1 goes with --delete</source>
        <translation>--%1 gehört zu --delete</translation>
    </message>
    <message>
        <source>--verify goes with --delete</source>
        <translation>--verify gehört zu --delete</translation>
    </message>
    <message>
        <source>--report needs --delete or --wipe-free-space</source>
        <translation>--report erfordert --delete oder --wipe-free-space</translation>
    </message>
    <message>
        <source>--verify is sample, full or none, not &apos;%1&apos;</source>
        <translation>--verify ist sample, full oder none, nicht „%1“</translation>
    </message>
    <message>
        <source>--report needs a FILE, or - for standard output</source>
        <translation>--report erfordert eine FILE-Angabe oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Finish, without a window, every delete that was interrupted (by a kill, a crash or a power cut) and is kept in the journal of deletes under way. One line for each. Exit code 0 when all were finished.</source>
        <translation>Ohne Fenster jedes unterbrochene Löschen (durch einen Kill, einen Absturz oder einen Stromausfall) beenden, das im Journal laufender Löschvorgänge steht. Eine Zeile für jedes. Exit-Code 0, wenn alle beendet wurden.</translation>
    </message>
    <message>
        <source>--resume takes no files and no other mode</source>
        <translation>--resume nimmt keine Dateien und keinen anderen Modus</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Mehr mit „%1 --help“.</translation>
    </message>
    <message>
        <source>With --delete: write one JSON object per file to FILE, or to standard output when FILE is -; with --wipe-free-space, one of its outcome.</source>
        <translation>Mit --delete: ein JSON-Objekt je Datei in FILE schreiben, oder in die Standardausgabe, wenn FILE - ist; mit --wipe-free-space eines mit seinem Ergebnis.</translation>
    </message>
    <message>
        <source>Open the window on the parent of DIR and ask at once about deleting DIR with everything in it, as the file managers&apos; &quot;Shred Folder with Tarnex&quot; does.</source>
        <translation>Das Fenster im übergeordneten Ordner von DIR öffnen und sofort fragen, ob DIR mit allem darin gelöscht werden soll, wie es „Ordner mit Tarnex schreddern“ der Dateimanager tut.</translation>
    </message>
    <message>
        <source>--wipe-free-space cannot be given with --check</source>
        <translation>--wipe-free-space kann nicht mit --check angegeben werden</translation>
    </message>
    <message>
        <source>--wipe-free-space needs one directory</source>
        <translation>--wipe-free-space braucht genau einen Ordner</translation>
    </message>
    <message>
        <source>With --delete --trash: only what has been in the Trash longer than DAYS days, by the date the Trash keeps for each; what has no readable date stays.</source>
        <translation>Mit --delete --trash: nur, was länger als DAYS Tage im Papierkorb liegt, nach dem Datum, das der Papierkorb zu jedem Eintrag führt; was kein lesbares Datum hat, bleibt.</translation>
    </message>
    <message>
        <source>With --older-than: a run of the timer: the report goes to a new file in the reports folder beside the journal, where reports older than 90 days are removed, and a desktop notification tells what was destroyed.</source>
        <translation>Mit --older-than: ein Lauf des Timers: der Bericht kommt in eine neue Datei im Berichtsordner neben dem Journal, wo Berichte älter als 90 Tage entfernt werden, und eine Desktop-Benachrichtigung sagt, was vernichtet wurde.</translation>
    </message>
    <message>
        <source>--older-than goes with --delete --trash</source>
        <translation>--older-than gehört zu --delete --trash</translation>
    </message>
    <message>
        <source>--scheduled goes with --older-than</source>
        <translation>--scheduled gehört zu --older-than</translation>
    </message>
    <message>
        <source>--scheduled writes its own report; leave out --report</source>
        <translation>--scheduled schreibt einen eigenen Bericht; lassen Sie --report weg</translation>
    </message>
    <message>
        <source>--older-than is a number of days up to 36500, not &apos;%1&apos;</source>
        <translation>--older-than ist eine Zahl von Tagen bis 36500, nicht „%1“</translation>
    </message>
    <message>
        <source>With --report=FILE: sign the report, once it is closed, with the OpenSSH key KEY into FILE.sig (ssh-keygen -Y sign).</source>
        <translation>Mit --report=FILE: den Bericht, sobald er abgeschlossen ist, mit dem OpenSSH-Schlüssel KEY in FILE.sig signieren (ssh-keygen -Y sign).</translation>
    </message>
    <message>
        <source>Say whether REPORT is whole as it was written, naming the first line that was changed, removed or moved, and, when it is signed, with which key. Exit code 0 when it is whole (and with --signer, signed by one of them), 1 when not.</source>
        <translation>Sagen, ob REPORT so vollständig ist, wie er geschrieben wurde, mit der ersten geänderten, entfernten oder verschobenen Zeile, und, wenn er signiert ist, mit welchem Schlüssel. Rückgabewert 0, wenn er vollständig ist (und mit --signer von einem von ihnen signiert), 1, wenn nicht.</translation>
    </message>
    <message>
        <source>With --check-report: the report must be signed by a key of this allowed signers file (as ssh-keygen reads it).</source>
        <translation>Mit --check-report: der Bericht muss mit einem Schlüssel aus dieser Datei erlaubter Signierer signiert sein (wie ssh-keygen sie liest).</translation>
    </message>
    <message>
        <source>Render the whole report REPORT as a certificate of what was done and proven, as HTML on standard output or into the file of -o.</source>
        <translation>Den vollständigen Bericht REPORT als Bescheinigung dessen ausgeben, was getan und bewiesen wurde, als HTML auf der Standardausgabe oder in die Datei von -o.</translation>
    </message>
    <message>
        <source>With --certificate: the file to write, a PDF when its name ends in .pdf, HTML when in .html or .htm.</source>
        <translation>Mit --certificate: die zu schreibende Datei, ein PDF, wenn ihr Name auf .pdf endet, HTML bei .html oder .htm.</translation>
    </message>
    <message>
        <source>--sign needs --report=FILE, a file to sign</source>
        <translation>--sign erfordert --report=FILE, eine Datei zum Signieren</translation>
    </message>
    <message>
        <source>--sign needs a KEY</source>
        <translation>--sign erfordert einen KEY</translation>
    </message>
    <message>
        <source>--signer goes with --check-report</source>
        <translation>--signer gehört zu --check-report</translation>
    </message>
    <message>
        <source>-o goes with --certificate</source>
        <translation>-o gehört zu --certificate</translation>
    </message>
    <message>
        <source>--%1 takes no other mode</source>
        <translation>--%1 nimmt keinen anderen Modus</translation>
    </message>
    <message>
        <source>--%1 needs one REPORT</source>
        <translation>--%1 erfordert einen REPORT</translation>
    </message>
    <message>
        <source>--signer needs an ALLOWED_SIGNERS file</source>
        <translation>--signer erfordert eine Datei ALLOWED_SIGNERS</translation>
    </message>
    <message>
        <source>-o names a .pdf or .html file, not &apos;%1&apos;</source>
        <translation>-o nennt eine .pdf- oder .html-Datei, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --delete -r or --trash: then overwrite the journal of each file system the deleted folders were on, which keeps their names; without the free space, which --wipe-free-space overwrites as well.</source>
        <translation>Mit --delete -r oder --trash: danach das Journal jedes Dateisystems überschreiben, auf dem die gelöschten Ordner lagen, denn es bewahrt ihre Namen; ohne den freien Speicher, den --wipe-free-space zusätzlich überschreibt.</translation>
    </message>
    <message>
        <source>--clean-journal goes with --delete -r or --trash</source>
        <translation>--clean-journal gehört zu --delete -r oder --trash</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [PATH...]
       %1 --delete-folder DIR
       %1 --check [--json] [--] PATH...
       %1 --delete [-y] [-v|-q] [--verify=MODE] [--report=FILE [--sign=KEY]] [--] PATH...
       %1 --delete -r|--trash [-y] [-v|-q] [--verify=MODE] [--clean-journal] [--report=FILE [--sign=KEY]] [--] [DIR...]
       %1 --delete [-r|--trash] --dry-run [-q] [--] [PATH...]
       %1 --delete --trash --older-than DAYS [-y] [-v] [--scheduled]
       %1 --wipe-free-space [-y] [--report=FILE [--sign=KEY]] [--] DIR
       %1 --check-report [--signer=ALLOWED_SIGNERS] [--] REPORT
       %1 --certificate [-o FILE.pdf|FILE.html] [--] REPORT
       %1 --resume [--json]</source>
        <translation>Aufruf: %1 [Optionen] [PATH...]
        %1 --delete-folder DIR
        %1 --check [--json] [--] PATH...
        %1 --delete [-y] [-v|-q] [--verify=MODE] [--report=FILE [--sign=KEY]] [--] PATH...
        %1 --delete -r|--trash [-y] [-v|-q] [--verify=MODE] [--clean-journal] [--report=FILE [--sign=KEY]] [--] [DIR...]
        %1 --delete [-r|--trash] --dry-run [-q] [--] [PATH...]
        %1 --delete --trash --older-than DAYS [-y] [-v] [--scheduled]
        %1 --wipe-free-space [-y] [--report=FILE [--sign=KEY]] [--] DIR
        %1 --check-report [--signer=ALLOWED_SIGNERS] [--] REPORT
        %1 --certificate [-o FILE.pdf|FILE.html] [--] REPORT
        %1 --resume [--json]</translation>
    </message>
    <message>
        <source>With --delete: print nothing but errors and the question; no progress, no summary.</source>
        <translation>Mit --delete: nur Fehler und die Frage ausgeben; kein Fortschritt, keine Zusammenfassung.</translation>
    </message>
    <message>
        <source>With --delete: change nothing; print what would be deleted, one path a line on standard output, and the findings on standard error. Exit code 0 when nothing stands in the way, 2 when something would be refused.</source>
        <translation>Mit --delete: nichts ändern; ausgeben, was gelöscht würde, ein Pfad pro Zeile auf der Standardausgabe, und die Befunde auf der Standardfehlerausgabe. Rückgabewert 0, wenn nichts im Weg steht, 2, wenn etwas abgelehnt würde.</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file; with --resume, one per interrupted delete.</source>
        <translation>Mit --check ein JSON-Objekt pro Datei ausgeben; mit --resume eines pro unterbrochenem Löschen.</translation>
    </message>
    <message>
        <source>--quiet cannot be given with --verbose</source>
        <translation>--quiet kann nicht mit --verbose angegeben werden</translation>
    </message>
    <message>
        <source>--dry-run changes nothing; leave out --report, --clean-journal and --scheduled</source>
        <translation>--dry-run ändert nichts; --report, --clean-journal und --scheduled weglassen</translation>
    </message>
    <message>
        <source>--json goes with --check or --resume</source>
        <translation>--json gehört zu --check oder --resume</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete this file? [y/N] </source>
        <translation>Diese Datei löschen? [y/N] </translation>
    </message>
    <message>
        <source>Delete these %1 files? [y/N] </source>
        <translation>Diese %1 Dateien löschen? [y/N] </translation>
    </message>
    <message>
        <source>--delete needs at least one file
</source>
        <translation>--delete erfordert mindestens eine Datei
</translation>
    </message>
    <message>
        <source>not on a terminal, so nothing to confirm with; give --yes to delete without asking
</source>
        <translation>kein Terminal, also keine Bestätigung möglich; mit --yes wird ohne Rückfrage gelöscht
</translation>
    </message>
    <message>
        <source>nothing was deleted
</source>
        <translation>es wurde nichts gelöscht
</translation>
    </message>
    <message>
        <source>: deleted</source>
        <translation>: gelöscht</translation>
    </message>
    <message>
        <source> (%1 bytes of the old blocks do not hold the pattern)</source>
        <translation> (%1 Bytes der alten Blöcke enthalten das Muster nicht)</translation>
    </message>
    <message>
        <source>stopping after the file under way
</source>
        <translation>Anhalten nach der laufenden Datei
</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>der Bericht %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be written completely
</source>
        <translation>der Bericht %1 ließ sich nicht vollständig schreiben
</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot delete %1: %2
</source>
        <translation>%1 kann nicht gelöscht werden: %2
</translation>
    </message>
    <message>
        <source>The files named above as not deletable are left as they are.
</source>
        <translation>Die oben als nicht löschbar genannten Dateien bleiben, wie sie sind.
</translation>
    </message>
</context>
<context>
    <name>DeleteTexts</name>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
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
    <message>
        <source>Stopped after the file was deleted.</source>
        <translation>Angehalten, nachdem die Datei gelöscht war.</translation>
    </message>
    <message>
        <source>Stopped before the file was started; it was left as it was.</source>
        <translation>Angehalten, bevor die Datei begonnen wurde; sie blieb unverändert.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2.</source>
        <translation>Angehalten nach %1 von %2.</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
    <message>
        <source>Not started, left as they were: %1</source>
        <translation>Nicht begonnen, unverändert gelassen: %1</translation>
    </message>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Löschen.. %1</translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Löschen.. %1 Dateien</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.
It is left in its directory as &quot;~&quot;, partly overwritten: %2 of %3 are on the disk. Run &quot;tarnex --resume&quot; or delete &quot;~&quot; to finish it.</source>
        <translation>Beim Überschreiben von %1 angehalten.
Sie liegt als „~“ in ihrem Ordner, teilweise überschrieben: %2 von %3 sind auf dem Datenträger. Führen Sie „tarnex --resume“ aus oder löschen Sie „~“, um sie fertig zu löschen.</translation>
    </message>
    <message>
        <source>Could not start the deleting process: %1</source>
        <translation>Der Löschprozess ließ sich nicht starten: %1</translation>
    </message>
    <message>
        <source>(less than 1% sampled)</source>
        <translation>(weniger als 1 % stichprobenweise gelesen)</translation>
    </message>
    <message>
        <source>(%1% sampled)</source>
        <extracomment>%1 is a whole number of percent, of the file&apos;s old contents read back.</extracomment>
        <translation>(%1 % stichprobenweise gelesen)</translation>
    </message>
    <message>
        <source>During the delete another program saved a new file under the name %1; the file confirmed was destroyed, and that new file was left as it is.</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Während des Löschens hat ein anderes Programm eine neue Datei unter dem Namen %1 gespeichert; die bestätigte Datei wurde vernichtet, und diese neue Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk; &quot;tarnex --wipe-free-space %1&quot; overwrites it there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>Die bestätigte Datei liegt womöglich noch im freien Speicher ihres Datenträgers; „tarnex --wipe-free-space %1“ überschreibt sie dort.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk. Wipe the free space of %1 now?</source>
        <translation>Die bestätigte Datei liegt womöglich noch im freien Speicher ihres Datenträgers. Den freien Speicher von %1 jetzt überschreiben?</translation>
    </message>
    <message>
        <source>moved: the file system wrote the overwrite to other blocks, so the old contents stay in blocks it now counts as free; &quot;tarnex --wipe-free-space %1&quot; overwrites them there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>moved: das Dateisystem hat die Überschreibung in andere Blöcke geschrieben, also bleibt der alte Inhalt in Blöcken, die es jetzt als frei zählt; &quot;tarnex --wipe-free-space %1&quot; überschreibt ihn dort.</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>Keine Dateien ausgewählt </translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files</source>
        <translation>%1 Dateien gelöscht</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <comment>the file being deleted, its number and how many</comment>
        <translation>%1 (Datei %2 von %3)</translation>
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
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted; that new file was left as it is.</source>
        <translation>Ein anderes Programm hat während des Löschens eine neue Datei unter dem Namen der Datei gespeichert; diese neue Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and could not be given its name back.</source>
        <translation>Ein anderes Programm hat während des Löschens eine neue Datei unter dem Namen der Datei gespeichert, und diese neue Datei wurde versehentlich in ~~~~~~~~.~~~ oder ~ umbenannt und konnte ihren Namen nicht zurückerhalten.</translation>
    </message>
    <message>
        <source>Another program put a file of its own under the temporary name, and that file was erased instead.</source>
        <translation>Ein anderes Programm hat eine eigene Datei unter dem vorläufigen Namen abgelegt, und stattdessen wurde diese Datei entfernt.</translation>
    </message>
    <message>
        <source>The file system can rename the file only by replacing whatever has the new name, and cannot give it a second name either; so as not to replace another program&apos;s file, it was not renamed.</source>
        <translation>Das Dateisystem kann die Datei nur umbenennen, indem es ersetzt, was den neuen Namen trägt, und kann ihr auch keinen zweiten Namen geben; um keine Datei eines anderen Programms zu ersetzen, wurde sie nicht umbenannt.</translation>
    </message>
    <message>
        <source>The file&apos;s owner may now read and write it: its permissions could not be set back.</source>
        <translation>Der Besitzer der Datei darf sie nun lesen und schreiben: Ihre Berechtigungen ließen sich nicht zurücksetzen.</translation>
    </message>
    <message>
        <source>The file has lost its set-group-ID bit, which the system removes when a user outside the file&apos;s group changes its permissions.</source>
        <translation>Die Datei hat ihr Set-Group-ID-Bit verloren, das das System entfernt, wenn ein Benutzer außerhalb der Gruppe der Datei ihre Berechtigungen ändert.</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set back as they were.</source>
        <translation>Die Berechtigungen der Datei ließen sich nicht auf den alten Stand zurücksetzen.</translation>
    </message>
    <message>
        <source>Nothing was changed, except the file&apos;s permissions.</source>
        <translation>Es wurde nichts verändert, außer den Berechtigungen der Datei.</translation>
    </message>
    <message>
        <source>The file still has its name and has been partly overwritten.</source>
        <translation>Die Datei hat noch ihren Namen und wurde teilweise überschrieben.</translation>
    </message>
    <message>
        <source>The file still has its name and has been overwritten.</source>
        <translation>Die Datei hat noch ihren Namen und wurde überschrieben.</translation>
    </message>
    <message>
        <source>The file still has its name; it has been overwritten and cut to zero length.</source>
        <translation>Die Datei hat noch ihren Namen; sie wurde überschrieben und auf die Länge null gekürzt.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been partly overwritten.</source>
        <translation>Die Datei heißt jetzt ~~~~~~~~.~~~ und wurde teilweise überschrieben.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been overwritten.</source>
        <translation>Die Datei heißt jetzt ~~~~~~~~.~~~ und wurde überschrieben.</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has taken it away from the name it had.</source>
        <translation>Die Datei wurde nicht überschrieben; ein anderes Programm hat sie von ihrem bisherigen Namen wegbewegt.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has taken it away from the name it had.</source>
        <translation>Die Datei wurde überschrieben; ein anderes Programm hat sie von ihrem bisherigen Namen wegbewegt.</translation>
    </message>
    <message>
        <source>The file has been overwritten and cut to zero length, under a name another program gave it.</source>
        <translation>Die Datei wurde überschrieben und auf die Länge null gekürzt, unter einem Namen, den ihr ein anderes Programm gegeben hat.</translation>
    </message>
    <message>
        <source>The file&apos;s old contents were overwritten and cut to zero length, and no name is left that leads to them.</source>
        <translation>Der alte Inhalt der Datei wurde überschrieben und auf die Länge null gekürzt, und kein Name führt mehr dorthin.</translation>
    </message>
    <message>
        <source>It happened while the journal of deletes under way was read or written.</source>
        <translation>Es geschah beim Lesen oder Schreiben des Journals laufender Löschvorgänge.</translation>
    </message>
    <message>
        <source>Another program kept writing to the file while it was overwritten; so as not to cut it with that program&apos;s data still on the disk, it was left under the temporary name. Close that program and delete the file again.</source>
        <translation>Ein anderes Programm hat während des Überschreibens weiter in die Datei geschrieben; damit sie nicht mit dessen Daten noch auf dem Datenträger gekürzt wird, blieb sie unter dem temporären Namen. Beenden Sie dieses Programm und löschen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>Something is mounted on this name (another file system, or a bind mount of a folder or a file); a delete never crosses into it.</source>
        <translation>Auf diesem Namen ist etwas eingehängt (ein anderes Dateisystem oder ein Bind-Mount eines Ordners oder einer Datei); ein Löschen dringt nie dort ein.</translation>
    </message>
    <message>
        <source>The name now holds another file than the one confirmed: another program replaced or moved the file after the delete was confirmed. What the name holds now was left as it is.</source>
        <translation>Unter dem Namen liegt jetzt eine andere Datei als die bestätigte: Ein anderes Programm hat die Datei ersetzt oder verschoben, nachdem das Löschen bestätigt wurde. Was jetzt unter dem Namen liegt, wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>New entries appeared in this folder while it was being deleted: another program put them there, and they were left as they are, with the folder.</source>
        <translation>In diesem Ordner sind während des Löschens neue Einträge erschienen: ein anderes Programm hat sie angelegt, und sie blieben mit dem Ordner, wie sie sind.</translation>
    </message>
    <message>
        <source>This file was left as it was.</source>
        <translation>Diese Datei wurde unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>FolderDeleteCommand</name>
    <message>
        <source>nothing is deleted without a terminal to confirm on; add --yes to delete without asking</source>
        <translation>ohne Terminal zum Bestätigen wird nichts gelöscht; mit --yes wird ohne Rückfrage gelöscht</translation>
    </message>
    <message>
        <source>Delete? [y/N] </source>
        <translation>Löschen? [y/N] </translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Papierkorb sicher leeren: </translation>
    </message>
    <message>
        <source>file </source>
        <translation>Datei </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>--delete needs a path, or --trash</source>
        <translation>--delete erfordert einen Pfad oder --trash</translation>
    </message>
    <message>
        <source>cannot delete </source>
        <translation>kann nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>: it is a folder; add -r to delete it and everything in it</source>
        <translation>: es ist ein Ordner; mit -r wird er samt Inhalt gelöscht</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <source>old contents may remain on the disk of </source>
        <translation>alte Inhalte können auf dem Datenträger erhalten bleiben bei </translation>
    </message>
    <message>
        <source> (the overwrite went elsewhere or did not reach them)</source>
        <translation> (das Überschreiben ging anderswohin oder erreichte sie nicht)</translation>
    </message>
    <message>
        <source>Deleted </source>
        <translation>Gelöscht: </translation>
    </message>
    <message>
        <source>the report could not be written completely</source>
        <translation>der Bericht ließ sich nicht vollständig schreiben</translation>
    </message>
    <message>
        <source>stopped; not started: </source>
        <translation>angehalten; nicht begonnen: </translation>
    </message>
    <message>
        <source>: the folder changed after it was counted; nothing of it was deleted</source>
        <translation>: der Ordner hat sich nach dem Zählen verändert; nichts davon wurde gelöscht</translation>
    </message>
    <message>
        <source>cannot write the report </source>
        <translation>der Bericht lässt sich nicht schreiben: </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Left in the Trash: %1 (%2 newer, %3 without a readable date of deletion).</source>
        <translation>Im Papierkorb bleiben: %1 (%2 neuer, %3 ohne lesbares Löschdatum).</translation>
    </message>
    <message>
        <source>Kept %1: it has no readable information file (.trashinfo).</source>
        <translation>%1 bleibt im Papierkorb: keine lesbare Informationsdatei (.trashinfo).</translation>
    </message>
    <message>
        <source>Kept %1: its information file (.trashinfo) has no readable date of deletion.</source>
        <translation>%1 bleibt im Papierkorb: die Informationsdatei (.trashinfo) hat kein lesbares Löschdatum.</translation>
    </message>
    <message>
        <source>Nothing in the Trash is older than %1.</source>
        <translation>Nichts im Papierkorb ist älter als %1.</translation>
    </message>
    <message>
        <source>The Trash was emptied securely of what was older than %1: %2.</source>
        <translation>Der Papierkorb wurde sicher geleert von allem, was älter war als %1: %2.</translation>
    </message>
    <message>
        <source>Emptying the Trash of what was older than %1 did not end well; the report is %2.</source>
        <translation>Das Leeren des Papierkorbs von allem, was älter war als %1, ging nicht gut aus; der Bericht ist %2.</translation>
    </message>
    <message>
        <source>Deleted %1 older than %2: %3.</source>
        <translation>Gelöscht: %1, älter als %2: %3.</translation>
    </message>
    <message>
        <source>no folder for the report: neither XDG_STATE_HOME nor HOME is set</source>
        <translation>kein Ordner für den Bericht: weder XDG_STATE_HOME noch HOME ist gesetzt</translation>
    </message>
    <message>
        <source>Empty the Trash securely of what is older than %1: %2</source>
        <translation>Papierkorb sicher leeren, was älter ist als %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>Old contents may remain on the disk of %1 of the folder: the overwrite went elsewhere or did not reach them.</source>
        <translation>Bei %1 des Ordners können alte Inhalte auf dem Datenträger erhalten bleiben: Das Überschreiben ging anderswohin oder erreichte sie nicht.</translation>
    </message>
    <message>
        <source>%1 changed after it was counted; nothing of it was deleted.</source>
        <translation>%1 hat sich nach dem Zählen verändert; nichts davon wurde gelöscht.</translation>
    </message>
    <message>
        <source>the Trash</source>
        <translation>der Papierkorb</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Papierkorb sicher leeren: </translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Gelöscht: %1.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1, at file %2 of %3: %4.</source>
        <translation>Der Löschprozess endete während des Löschens von %1, bei Datei %2 von %3: %4.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>Der Löschprozess endete während des Löschens von %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <translation>Sie liegt in ihrem Verzeichnis als „%1“: Mindestens %2 von %3 sind auf der Festplatte überschrieben.</translation>
    </message>
    <message>
        <source>Destroyed: %1 of %2. Left: %3, and the folders that hold them.</source>
        <translation>Vernichtet: %1 von %2. Übrig: %3 und die Ordner, die sie enthalten.</translation>
    </message>
    <message>
        <source>Empty the Trash again to destroy what is left.</source>
        <translation>Leeren Sie den Papierkorb erneut, um den Rest zu vernichten.</translation>
    </message>
    <message>
        <source>Delete %1 again to destroy what is left.</source>
        <translation>Löschen Sie %1 erneut, um den Rest zu vernichten.</translation>
    </message>
    <message>
        <source>Finish the file left as &quot;%1&quot; now?</source>
        <translation>Die als „%1“ übrig gebliebene Datei jetzt abschließen?</translation>
    </message>
</context>
<context>
    <name>FolderText</name>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source> file</source>
        <translation> Datei</translation>
    </message>
    <message>
        <source> files</source>
        <translation> Dateien</translation>
    </message>
    <message>
        <source> folder</source>
        <translation> Ordner</translation>
    </message>
    <message>
        <source> folders</source>
        <translation> Ordner</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>Delete.. </source>
        <translation>Löschen.. </translation>
    </message>
    <message>
        <source>and everything in it: </source>
        <translation>und alles darin: </translation>
    </message>
    <message>
        <source>: not a folder (a link is never followed)</source>
        <translation>: kein Ordner (einer Verknüpfung wird nie gefolgt)</translation>
    </message>
    <message>
        <source>: the root directory is never deleted</source>
        <translation>: das Wurzelverzeichnis wird nie gelöscht</translation>
    </message>
    <message>
        <source>: your home directory, and every folder that holds it, is never deleted</source>
        <translation>: Ihr Persönlicher Ordner und jeder Ordner, der ihn enthält, wird nie gelöscht</translation>
    </message>
    <message>
        <source>: other file systems are mounted in it, and a delete never crosses into them:</source>
        <translation>: darin sind andere Dateisysteme eingehängt, und ein Löschen dringt nie in sie ein:</translation>
    </message>
    <message>
        <source>Destroyed: </source>
        <translation>Vernichtet: </translation>
    </message>
    <message>
        <source>Left: </source>
        <translation>Übrig: </translation>
    </message>
    <message>
        <source>Stopped after the file under way.</source>
        <translation>Nach der laufenden Datei angehalten.</translation>
    </message>
    <message>
        <source>It is now at </source>
        <translation>Sie liegt jetzt unter </translation>
    </message>
    <message>
        <source> of the folder cannot be deleted, so nothing is:</source>
        <translation> des Ordners lassen sich nicht löschen, daher wird nichts gelöscht:</translation>
    </message>
    <message>
        <source>and </source>
        <translation>und </translation>
    </message>
    <message>
        <source> more</source>
        <translation> weitere</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Left as it is: %1, though the desktop may list its files as trashed: %2 is not a shared folder with the sticky bit, so any user could have put it there.</source>
        <extracomment>%1 is the trash directory, %2 the shared folder that holds it.</extracomment>
        <translation>Unverändert gelassen: %1, auch wenn die Arbeitsumgebung seine Dateien als im Papierkorb anzeigen mag: %2 ist kein gemeinsamer Ordner mit Sticky-Bit, also könnte jeder Benutzer es dort angelegt haben.</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWindow</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Freien Speicher überschreiben</translation>
    </message>
    <message>
        <source>Looking at the file system...</source>
        <translation>Das Dateisystem wird untersucht...</translation>
    </message>
    <message>
        <source>Free space overwritten</source>
        <translation>Freier Speicher überschrieben</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>[y/N] </source>
        <translation>[j/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>tarnex: cannot wipe the free space of %1: %2</source>
        <translation>tarnex: der freie Speicher von %1 lässt sich nicht überschreiben: %2</translation>
    </message>
    <message>
        <source>not asking without a terminal; give --yes to go ahead</source>
        <translation>ohne Terminal keine Rückfrage; mit --yes fortfahren</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Angehalten: %1 freier Speicher wurde überschrieben; die Fülldateien sind entfernt.</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%L1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%L1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%L1 GiB</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%L1 MiB/s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%L1 Minuten</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%L1 Stunden</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>unbekannter Typ</translation>
    </message>
    <message>
        <source>Not reached: the file system&apos;s journal (%1), which holds recent changes to names and other records.</source>
        <translation>Nicht erreicht: das Journal des Dateisystems (%1), das die letzten Änderungen an Namen und anderen Verwaltungsdaten enthält.</translation>
    </message>
    <message>
        <source>Not reached: this file system also writes file data to its journal, where copies of old contents may stay.</source>
        <translation>Nicht erreicht: Dieses Dateisystem schreibt Dateidaten auch in sein Journal, wo Kopien alter Inhalte bleiben können.</translation>
    </message>
    <message>
        <source>Not reached: blocks this copy-on-write file system still keeps in use, for snapshots or for files that share them.</source>
        <translation>Nicht erreicht: Blöcke, die dieses Copy-on-Write-Dateisystem noch in Gebrauch hält, für Schnappschüsse oder für Dateien, die sie teilen.</translation>
    </message>
    <message>
        <source>Not reached: the lower layer of this overlay; only its upper layer&apos;s file system is filled.</source>
        <translation>Nicht erreicht: die untere Schicht dieses Overlays; gefüllt wird nur das Dateisystem seiner oberen Schicht.</translation>
    </message>
    <message>
        <source>Not reached: the solid-state drive&apos;s spare cells, which the drive manages itself; only the drive&apos;s own erase reaches them.</source>
        <translation>Nicht erreicht: die Reservezellen der SSD, die das Laufwerk selbst verwaltet; nur das Löschen durch das Laufwerk selbst erreicht sie.</translation>
    </message>
    <message>
        <source>too little free space for a trial</source>
        <translation>zu wenig freier Speicher für einen Versuch</translation>
    </message>
    <message>
        <source>measured with a trial write of %1</source>
        <translation>gemessen mit einem Probeschreiben von %1</translation>
    </message>
    <message>
        <source>assumed for a solid-state drive; %1</source>
        <translation>für eine SSD angenommen; %1</translation>
    </message>
    <message>
        <source>assumed for a hard disk; %1</source>
        <translation>für eine Festplatte angenommen; %1</translation>
    </message>
    <message>
        <source>Overwrite the free space (%1) of the file system that holds %2 (%3)?</source>
        <translation>Den freien Speicher (%1) des Dateisystems überschreiben, auf dem %2 liegt (%3)?</translation>
    </message>
    <message>
        <source>While it runs, other programs writing to that file system may see &quot;disk full&quot;.</source>
        <translation>Solange es läuft, können andere Programme, die auf dieses Dateisystem schreiben, „Datenträger voll“ erhalten.</translation>
    </message>
    <message>
        <source>At %1 (%2) that is expected to take about %3.</source>
        <translation>Bei %1 (%2) dauert das voraussichtlich etwa %3.</translation>
    </message>
    <message>
        <source>Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.</source>
        <translation>%1 freier Speicher des Dateisystems, auf dem %2 liegt (%3), wurde in %4 überschrieben, mit %5.</translation>
    </message>
    <message>
        <source>The file system was full for %1.</source>
        <translation>Das Dateisystem war %1 lang voll.</translation>
    </message>
    <message>
        <source>Free space: %1 before, %2 after.</source>
        <translation>Freier Speicher: %1 vorher, %2 nachher.</translation>
    </message>
    <message>
        <source>Not reached: %1 reserved for the superuser, which only root can overwrite.</source>
        <translation>Nicht erreicht: %1 für den Superuser reserviert, die nur root überschreiben kann.</translation>
    </message>
    <message>
        <source>Not reached: %1 beyond your disk quota.</source>
        <translation>Nicht erreicht: %1 jenseits Ihres Speicherkontingents.</translation>
    </message>
    <message>
        <source>Not reached: %1 that the file system keeps for its own records.</source>
        <translation>Nicht erreicht: %1, die das Dateisystem für seine eigenen Verwaltungsdaten behält.</translation>
    </message>
    <message>
        <source>Overwritten %1 of %2 free (%3)</source>
        <translation>%1 von %2 frei überschrieben (%3)</translation>
    </message>
    <message>
        <source>tarnex: cannot write the report to %1: %2</source>
        <translation>tarnex: der Bericht lässt sich nicht nach %1 schreiben: %2</translation>
    </message>
    <message>
        <source>It is on a network file system, whose blocks are on another machine.</source>
        <translation>Es liegt auf einem Netzwerkdateisystem, dessen Blöcke sich auf einem anderen Rechner befinden.</translation>
    </message>
    <message>
        <source>It is on a file system in memory, which filling would take from the programs that run.</source>
        <translation>Es liegt auf einem Dateisystem im Arbeitsspeicher, dessen Füllen den laufenden Programmen den Speicher nähme.</translation>
    </message>
    <message>
        <source>tarnex: --wipe-free-space needs a directory, and %1 is none</source>
        <translation>tarnex: --wipe-free-space braucht einen Ordner, und %1 ist keiner</translation>
    </message>
    <message>
        <source>tarnex: the report %1 could not be written completely</source>
        <translation>tarnex: der Bericht %1 konnte nicht vollständig geschrieben werden</translation>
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
    <name>JournalPass</name>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%L1 Minuten</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%L1 MiB/s</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>unbekannter Typ</translation>
    </message>
    <message>
        <source>journal: this file system (%1) keeps none.</source>
        <translation>Journal: dieses Dateisystem (%1) führt keines.</translation>
    </message>
    <message>
        <source>journal: not reached; this file system (%1) keeps it on another device, which no write here goes through.</source>
        <translation>Journal: nicht erreicht; dieses Dateisystem (%1) führt es auf einem anderen Gerät, durch das kein Schreiben hier geht.</translation>
    </message>
    <message>
        <source>journal: not reached; Tarnex cannot tell where this file system (%1) keeps it, nor go round it.</source>
        <translation>Journal: nicht erreicht; Tarnex kann weder sagen, wo dieses Dateisystem (%1) es führt, noch es einmal umrunden.</translation>
    </message>
    <message>
        <source>about %1, estimated: only root can read its size</source>
        <translation>etwa %1, geschätzt: nur root kann seine Größe lesen</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own.</source>
        <translation>Danach wird sein Journal (%1), das die Namen gelöschter Dateien bewahrt, überschrieben, indem Tarnex es einmal mit eigenen Schreibvorgängen umrundet.</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own; that is expected to take about %2.</source>
        <translation>Danach wird sein Journal (%1), das die Namen gelöschter Dateien bewahrt, überschrieben, indem Tarnex es einmal mit eigenen Schreibvorgängen umrundet; das dauert voraussichtlich etwa %2.</translation>
    </message>
    <message>
        <source>journal: stopped after %1 of %2 went through it; the names it keeps may remain.</source>
        <translation>Journal: angehalten, nachdem %1 von %2 hindurchgegangen waren; die Namen darin können bleiben.</translation>
    </message>
    <message>
        <source>journal: %1 of %2 written through it in %3 (%4), in %5 commits.</source>
        <translation>Journal: %1 von %2 in %3 (%4) hindurchgeschrieben, in %5 Commits.</translation>
    </message>
    <message>
        <source>journal: not read back; the device could not be read (%1).</source>
        <translation>Journal: nicht zurückgelesen; das Gerät ließ sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>journal: not read back; reading it from the device takes root.</source>
        <translation>Journal: nicht zurückgelesen; es vom Gerät zu lesen braucht root.</translation>
    </message>
    <message>
        <source>journal: not overwritten; read back %1 from the device, %2 of the %3 deleted names are still there.</source>
        <translation>Journal: nicht überschrieben; %1 vom Gerät zurückgelesen, %2 der %3 gelöschten Namen sind noch da.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device, none of the %2 deleted names is left.</source>
        <translation>Journal: überschrieben; %1 vom Gerät zurückgelesen, keiner der %2 gelöschten Namen ist übrig.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device.</source>
        <translation>Journal: überschrieben; %1 vom Gerät zurückgelesen.</translation>
    </message>
    <message>
        <source>Journal: %1 of %2 written through it (%3)</source>
        <translation>Journal: %1 von %2 hindurchgeschrieben (%3)</translation>
    </message>
    <message>
        <source>The file system&apos;s journal may still keep the deleted names. To overwrite it: tarnex --wipe-free-space &apos;%1&apos; (the free space too), or add --clean-journal to the delete next time.</source>
        <translation>Das Journal des Dateisystems kann die gelöschten Namen noch bewahren. Zum Überschreiben: tarnex --wipe-free-space &apos;%1&apos; (auch den freien Speicher), oder beim nächsten Löschen --clean-journal angeben.</translation>
    </message>
    <message>
        <source>The journal of the file system that holds %1 may still keep the deleted names. Clean the journal now? Wipe Free Space overwrites it after the free space.</source>
        <translation>Das Journal des Dateisystems, auf dem %1 liegt, kann die gelöschten Namen noch bewahren. Das Journal jetzt bereinigen? „Freien Speicher überschreiben“ überschreibt es nach dem freien Speicher.</translation>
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
    <message>
        <source>Progress of all the files</source>
        <translation>Fortschritt aller Dateien</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>the report is empty</source>
        <translation>der Bericht ist leer</translation>
    </message>
    <message>
        <source>line %1 is not a line of a report</source>
        <translation>Zeile %1 ist keine Zeile eines Berichts</translation>
    </message>
    <message>
        <source>line %1 has no hash of the line before it</source>
        <translation>Zeile %1 hat keinen Hash der Zeile davor</translation>
    </message>
    <message>
        <source>line 1 is not the report&apos;s first line: a line before it was removed, or it was changed or moved</source>
        <translation>Zeile 1 ist nicht die erste Zeile des Berichts: eine Zeile davor wurde entfernt, oder sie wurde geändert oder verschoben</translation>
    </message>
    <message>
        <source>line %1 does not follow line %2: one of them was changed, or a line between them removed, or lines were moved</source>
        <translation>Zeile %1 folgt nicht auf Zeile %2: eine von beiden wurde geändert, eine Zeile dazwischen entfernt, oder Zeilen wurden verschoben</translation>
    </message>
    <message>
        <source>the closing line %1 does not match the lines before it: a line was changed, removed or moved</source>
        <translation>die Schlusszeile %1 passt nicht zu den Zeilen davor: eine Zeile wurde geändert, entfernt oder verschoben</translation>
    </message>
    <message>
        <source>line %1 comes after the report&apos;s closing line</source>
        <translation>Zeile %1 steht nach der Schlusszeile des Berichts</translation>
    </message>
    <message>
        <source>the report has no closing line after line %1: the run was cut short, or its end was removed</source>
        <translation>der Bericht hat nach Zeile %1 keine Schlusszeile: der Lauf wurde abgebrochen, oder sein Ende wurde entfernt</translation>
    </message>
    <message>
        <source>cannot read the report %1: %2</source>
        <translation>der Bericht %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: not whole: %2</source>
        <translation>%1: nicht vollständig: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: whole, %n line(s) and the closing line; SHA-256 %2</source>
        <translation>
            <numerusform>%1: vollständig, %n Zeile und die Schlusszeile; SHA-256 %2</numerusform>
            <numerusform>%1: vollständig, %n Zeilen und die Schlusszeile; SHA-256 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not signed</source>
        <translation>%1: nicht signiert</translation>
    </message>
    <message>
        <source>%1: signed with the %2 key; whose key it is was not checked (give --signer=ALLOWED_SIGNERS)</source>
        <translation>%1: signiert mit dem Schlüssel %2; wessen Schlüssel das ist, wurde nicht geprüft (--signer=ALLOWED_SIGNERS angeben)</translation>
    </message>
    <message>
        <source>%1: signed by %2 with the %3 key</source>
        <translation>%1: signiert von %2 mit dem Schlüssel %3</translation>
    </message>
</context>
<context>
    <name>ReportSignature</name>
    <message>
        <source>cannot run ssh-keygen: %1 (the package openssh-client has it)</source>
        <translation>ssh-keygen kann nicht ausgeführt werden: %1 (das Paket openssh-client enthält es)</translation>
    </message>
    <message>
        <source>ssh-keygen ended with %1</source>
        <translation>ssh-keygen endete mit %1</translation>
    </message>
    <message>
        <source>cannot read the key %1: %2</source>
        <translation>der Schlüssel %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot sign the report %1 with %2: %3</source>
        <translation>der Bericht %1 kann nicht mit %2 signiert werden: %3</translation>
    </message>
    <message>
        <source>the report is not signed: there is no %1</source>
        <translation>der Bericht ist nicht signiert: es gibt kein %1</translation>
    </message>
    <message>
        <source>no key of %1 made the signature %2</source>
        <translation>kein Schlüssel aus %1 hat die Signatur %2 erstellt</translation>
    </message>
    <message>
        <source>the signature %1 does not match the report: %2</source>
        <translation>die Signatur %1 passt nicht zum Bericht: %2</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message numerus="yes">
        <source>stopped; %n interrupted delete(s) left to finish
</source>
        <translation>
            <numerusform>angehalten; %n unterbrochenes Löschen bleibt zu beenden
</numerusform>
            <numerusform>angehalten; %n unterbrochene Löschvorgänge bleiben zu beenden
</numerusform>
        </translation>
    </message>
    <message>
        <source>A delete in %1 was interrupted after %2 of %3. Finish it now?</source>
        <translation>Ein Löschen in %1 wurde nach %2 von %3 unterbrochen. Jetzt beenden?</translation>
    </message>
    <message>
        <source>%1 is what an interrupted delete left behind, perhaps partly overwritten; deleting it finishes that delete.</source>
        <translation>%1 ist, was ein unterbrochenes Löschen zurückgelassen hat, vielleicht teilweise überschrieben; sie zu löschen beendet dieses Löschen.</translation>
    </message>
    <message>
        <source>no interrupted delete to finish
</source>
        <translation>kein unterbrochenes Löschen zu beenden
</translation>
    </message>
    <message>
        <source>: not finished: </source>
        <translation>: nicht beendet: </translation>
    </message>
    <message>
        <source>: finished
</source>
        <translation>: beendet
</translation>
    </message>
    <message>
        <source>: not finished: another run is finishing it
</source>
        <translation>: nicht beendet: ein anderer Lauf beendet es gerade
</translation>
    </message>
    <message>
        <source>%1 holds another file than the one an interrupted delete left there, so it is not finished from that delete&apos;s record; delete it yourself if it is a leftover.</source>
        <translation>%1 enthält eine andere Datei als die, die ein unterbrochenes Löschen dort hinterlassen hat; sie wird daher nicht nach dessen Eintrag beendet. Löschen Sie sie selbst, wenn sie ein Überrest ist.</translation>
    </message>
    <message>
        <source>: not finished: this is not the file the interrupted delete left, so it was not touched; delete it yourself if it is a leftover
</source>
        <translation>: nicht beendet: das ist nicht die Datei, die das unterbrochene Löschen hinterlassen hat, sie wurde daher nicht angerührt; löschen Sie sie selbst, wenn sie ein Überrest ist
</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0; the reserve is back to %2 clusters.</source>
        <translation>Ein Überschreiben des freien Speichers von %1 wurde abgebrochen, während die Reserve freier Blöcke des Dateisystems auf 0 gesenkt war; die Reserve ist wieder %2 Cluster groß.</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0, and it could not be set back to %2 clusters: %3. Run tarnex --resume as the administrator to set it back.</source>
        <translation>Ein Überschreiben des freien Speichers von %1 wurde abgebrochen, während die Reserve freier Blöcke des Dateisystems auf 0 gesenkt war, und sie konnte nicht auf %2 Cluster zurückgesetzt werden: %3. Führen Sie tarnex --resume als Administrator aus, um sie zurückzusetzen.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>Der Löschprozess endete während des Löschens von %1.</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.</source>
        <translation>Beim Überschreiben von %1 angehalten.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <extracomment>%1 is the throwaway name the file has now, %2 and %3 sizes.</extracomment>
        <translation>Sie liegt in ihrem Verzeichnis als „%1“: Mindestens %2 von %3 sind auf der Festplatte überschrieben.</translation>
    </message>
    <message>
        <source>Finish it now?</source>
        <translation>Jetzt abschließen?</translation>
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
    <name>StorageFindings</name>
    <message>
        <source> and %1 others</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <source>%1, %2 processes</source>
        <translation>%1, %2 Prozesse</translation>
    </message>
    <message>
        <source>%1; %2 processes</source>
        <translation>%1; %2 Prozesse</translation>
    </message>
    <message>
        <source>These files are immutable (chattr +i), so they cannot be overwritten, renamed or removed.</source>
        <translation>Diese Dateien sind unveränderlich (chattr +i) und lassen sich daher weder überschreiben noch umbenennen noch entfernen.</translation>
    </message>
    <message>
        <source>This file is immutable (chattr +i), so it cannot be overwritten, renamed or removed.</source>
        <translation>Diese Datei ist unveränderlich (chattr +i) und lässt sich daher weder überschreiben noch umbenennen noch entfernen.</translation>
    </message>
    <message>
        <source>These files are append-only (chattr +a), so they cannot be overwritten, renamed or removed.</source>
        <translation>Diese Dateien sind nur erweiterbar (chattr +a) und lassen sich daher weder überschreiben noch umbenennen noch entfernen.</translation>
    </message>
    <message>
        <source>This file is append-only (chattr +a), so it cannot be overwritten, renamed or removed.</source>
        <translation>Diese Datei ist nur erweiterbar (chattr +a) und lässt sich daher weder überschreiben noch umbenennen noch entfernen.</translation>
    </message>
    <message>
        <source>The directory of these files is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>Der Ordner dieser Dateien ist unveränderlich (chattr +i), daher lässt sich kein Name darin ändern.</translation>
    </message>
    <message>
        <source>The directory of this file is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>Der Ordner dieser Datei ist unveränderlich (chattr +i), daher lässt sich kein Name darin ändern.</translation>
    </message>
    <message>
        <source>The directory of these files is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>Der Ordner dieser Dateien ist nur erweiterbar (chattr +a), daher lässt sich kein Name daraus entfernen.</translation>
    </message>
    <message>
        <source>The directory of this file is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>Der Ordner dieser Datei ist nur erweiterbar (chattr +a), daher lässt sich kein Name daraus entfernen.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of these files.</source>
        <translation>Sie dürfen im Ordner dieser Dateien keine Dateien umbenennen oder entfernen.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of this file.</source>
        <translation>Sie dürfen im Ordner dieser Datei keine Dateien umbenennen oder entfernen.</translation>
    </message>
    <message>
        <source>In the directory of these files only a file&apos;s owner may rename or remove it, and these files are other users&apos;.</source>
        <translation>Im Ordner dieser Dateien darf nur der Besitzer einer Datei sie umbenennen oder entfernen, und diese Dateien gehören anderen Benutzern.</translation>
    </message>
    <message>
        <source>In the directory of this file only a file&apos;s owner may rename or remove it, and this file is another user&apos;s.</source>
        <translation>Im Ordner dieser Datei darf nur der Besitzer einer Datei sie umbenennen oder entfernen, und diese Datei gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>These files are other users&apos;, and you may not write to them.</source>
        <translation>Diese Dateien gehören anderen Benutzern, und Sie dürfen nicht in sie schreiben.</translation>
    </message>
    <message>
        <source>This file is another user&apos;s, and you may not write to it.</source>
        <translation>Diese Datei gehört einem anderen Benutzer, und Sie dürfen nicht in sie schreiben.</translation>
    </message>
    <message>
        <source>It runs as %1.</source>
        <translation>Es läuft als %1.</translation>
    </message>
    <message>
        <source>Running programs (%1) use these files as code, and would crash if they were overwritten.</source>
        <translation>Laufende Programme (%1) verwenden diese Dateien als Code und würden abstürzen, wenn sie überschrieben würden.</translation>
    </message>
    <message>
        <source>Running programs (%1) use this file as code, and would crash if it were overwritten.</source>
        <translation>Laufende Programme (%1) verwenden diese Datei als Code und würden abstürzen, wenn sie überschrieben würde.</translation>
    </message>
    <message>
        <source>A running program (%1) uses these files as code, and would crash if they were overwritten.</source>
        <translation>Ein laufendes Programm (%1) verwendet diese Dateien als Code und würde abstürzen, wenn sie überschrieben würden.</translation>
    </message>
    <message>
        <source>A running program (%1) uses this file as code, and would crash if it were overwritten.</source>
        <translation>Ein laufendes Programm (%1) verwendet diese Datei als Code und würde abstürzen, wenn sie überschrieben würde.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of these files, and the delete needs that name.</source>
        <translation>Im Ordner dieser Dateien liegt bereits eine andere Datei namens %1, und das Löschen braucht diesen Namen.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of this file, and the delete needs that name.</source>
        <translation>Im Ordner dieser Datei liegt bereits eine andere Datei namens %1, und das Löschen braucht diesen Namen.</translation>
    </message>
    <message>
        <source>The delete cannot succeed.</source>
        <translation>Das Löschen kann nicht gelingen.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Dateien (%1) enthält, liegt auf einem Dateisystem (%2), das neue Daten an neue Stellen schreibt: Der alte Inhalt bleibt auf dem Datenträger.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Datei (%1) enthält, liegt auf einem Dateisystem (%2), das neue Daten an neue Stellen schreibt: Der alte Inhalt bleibt auf dem Datenträger.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Dateien (%1) enthält, liegt auf einem Union-Mount (%2): Eine untere Schicht kann eine eigene Kopie behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Datei (%1) enthält, liegt auf einem Union-Mount (%2): Eine untere Schicht kann eine eigene Kopie behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Dateien (%1) enthält, liegt auf einem Dateisystem im Benutzerbereich (%2): Das Programm dahinter entscheidet, wohin die Daten gehen, und kann Kopien behalten.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Datei (%1) enthält, liegt auf einem Dateisystem im Benutzerbereich (%2): Das Programm dahinter entscheidet, wohin die Daten gehen, und kann Kopien behalten.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Dateien (%1) enthält, liegt auf einem Netzwerkdateisystem (%2): Der Server kann Kopien behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Datei (%1) enthält, liegt auf einem Netzwerkdateisystem (%2): Der Server kann Kopien behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Dateien (%1) enthält, wird im Arbeitsspeicher gehalten (%2): Der alte Inhalt kann in freigegebenem Speicher oder im Auslagerungsbereich bleiben.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Datei (%1) enthält, wird im Arbeitsspeicher gehalten (%2): Der alte Inhalt kann in freigegebenem Speicher oder im Auslagerungsbereich bleiben.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds these files&apos; file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Einige Blöcke der Abbilddatei, die das Dateisystem dieser Dateien (%1) enthält, werden mit einer anderen Datei geteilt (eine Kopie oder Deduplizierung): Das Überschreiben erreicht die geteilten Blöcke nicht, die den alten Inhalt behalten.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds this file&apos;s file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Einige Blöcke der Abbilddatei, die das Dateisystem dieser Datei (%1) enthält, werden mit einer anderen Datei geteilt (eine Kopie oder Deduplizierung): Das Überschreiben erreicht die geteilten Blöcke nicht, die den alten Inhalt behalten.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Dateien (%1) enthält, liegt auf einem Dateisystem (%2), das Dateidaten auch in sein Journal schreibt: Kopien des alten Inhalts können dort bleiben.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Datei (%1) enthält, liegt auf einem Dateisystem (%2), das Dateidaten auch in sein Journal schreibt: Kopien des alten Inhalts können dort bleiben.</translation>
    </message>
    <message>
        <source>This file system (%1) writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Dieses Dateisystem (%1) schreibt neue Daten an neue Stellen: Der alte Inhalt bleibt auf dem Datenträger.</translation>
    </message>
    <message>
        <source>These files are on a union mount (%1): a lower layer may keep its own copy of each file, which the overwrite cannot reach.</source>
        <translation>Diese Dateien liegen auf einem Union-Mount (%1): Eine untere Schicht kann von jeder Datei eine eigene Kopie behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>This file is on a union mount (%1): a lower layer may keep its own copy of the file, which the overwrite cannot reach.</source>
        <translation>Diese Datei liegt auf einem Union-Mount (%1): Eine untere Schicht kann eine eigene Kopie der Datei behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>These files are on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Diese Dateien liegen auf einem Dateisystem im Benutzerbereich (%1): Das Programm dahinter entscheidet, wohin die Daten gehen, und kann Kopien behalten.</translation>
    </message>
    <message>
        <source>This file is on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Diese Datei liegt auf einem Dateisystem im Benutzerbereich (%1): Das Programm dahinter entscheidet, wohin die Daten gehen, und kann Kopien behalten.</translation>
    </message>
    <message>
        <source>These files are on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Diese Dateien liegen auf einem Netzwerkdateisystem (%1): Der Server kann Kopien behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>This file is on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Diese Datei liegt auf einem Netzwerkdateisystem (%1): Der Server kann Kopien behalten, die das Überschreiben nicht erreicht.</translation>
    </message>
    <message>
        <source>These files are held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Diese Dateien werden im Arbeitsspeicher gehalten (ramfs): Der freigegebene Speicher behält den alten Inhalt, bis er wieder benutzt wird.</translation>
    </message>
    <message>
        <source>This file is held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Diese Datei wird im Arbeitsspeicher gehalten (ramfs): Der freigegebene Speicher behält den alten Inhalt, bis er wieder benutzt wird.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1): parts of them may have been written to swap, where the old contents stay.</source>
        <translation>Diese Dateien werden im Arbeitsspeicher gehalten (%1): Teile davon können in den Auslagerungsbereich geschrieben worden sein, wo der alte Inhalt bleibt.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1): parts of it may have been written to swap, where the old contents stay.</source>
        <translation>Diese Datei wird im Arbeitsspeicher gehalten (%1): Teile davon können in den Auslagerungsbereich geschrieben worden sein, wo der alte Inhalt bleibt.</translation>
    </message>
    <message>
        <source>This file system (%1) also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Dieses Dateisystem (%1) schreibt Dateidaten auch in sein Journal: Kopien des alten Inhalts können dort bleiben.</translation>
    </message>
    <message>
        <source>These files have other names: their contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Diese Dateien haben weitere Namen: Ihr Inhalt wird auch dort vernichtet, und diese Namen bleiben als leere Dateien zurück.</translation>
    </message>
    <message>
        <source>This file has 1 other name: its contents are destroyed there too, and that name is left as an empty file.</source>
        <translation>Diese Datei hat 1 weiteren Namen: Ihr Inhalt wird auch dort vernichtet, und dieser Name bleibt als leere Datei zurück.</translation>
    </message>
    <message>
        <source>This file has %1 other names: its contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Diese Datei hat %1 weitere Namen: Ihr Inhalt wird auch dort vernichtet, und diese Namen bleiben als leere Dateien zurück.</translation>
    </message>
    <message>
        <source>The other name in this directory is %1.</source>
        <translation>Der andere Name in diesem Ordner ist %1.</translation>
    </message>
    <message>
        <source>The other names in this directory: %1.</source>
        <translation>Die anderen Namen in diesem Ordner: %1.</translation>
    </message>
    <message>
        <source>Some of these files&apos; blocks are shared with other files (copies or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Einige Blöcke dieser Dateien werden mit anderen Dateien geteilt (Kopien oder Deduplizierung): Das Überschreiben erreicht die geteilten Blöcke nicht, die den alten Inhalt behalten.</translation>
    </message>
    <message>
        <source>Some of this file&apos;s blocks are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Einige Blöcke dieser Datei werden mit einer anderen Datei geteilt (eine Kopie oder Deduplizierung): Das Überschreiben erreicht die geteilten Blöcke nicht, die den alten Inhalt behalten.</translation>
    </message>
    <message>
        <source>These files are on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Diese Dateien liegen auf einer SSD (%1): Sie kann den alten Inhalt in Zellen behalten, die nicht mehr in Gebrauch sind.</translation>
    </message>
    <message>
        <source>This file is on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Diese Datei liegt auf einer SSD (%1): Sie kann den alten Inhalt in Zellen behalten, die nicht mehr in Gebrauch sind.</translation>
    </message>
    <message>
        <source>These files are on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Diese Dateien liegen auf SSDs (%1): Sie können den alten Inhalt in Zellen behalten, die nicht mehr in Gebrauch sind.</translation>
    </message>
    <message>
        <source>This file is on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Diese Datei liegt auf SSDs (%1): Sie können den alten Inhalt in Zellen behalten, die nicht mehr in Gebrauch sind.</translation>
    </message>
    <message>
        <source>Another program has these files open: it may keep the old contents or write them back.</source>
        <translation>Ein anderes Programm hat diese Dateien geöffnet: Es kann den alten Inhalt behalten oder zurückschreiben.</translation>
    </message>
    <message>
        <source>Another program has this file open: it may keep the old contents or write them back.</source>
        <translation>Ein anderes Programm hat diese Datei geöffnet: Es kann den alten Inhalt behalten oder zurückschreiben.</translation>
    </message>
    <message>
        <source>These files have extended attributes (%1): they are not overwritten.</source>
        <translation>Diese Dateien haben erweiterte Attribute (%1): Sie werden nicht überschrieben.</translation>
    </message>
    <message>
        <source>This file has extended attributes (%1): they are not overwritten.</source>
        <translation>Diese Datei hat erweiterte Attribute (%1): Sie werden nicht überschrieben.</translation>
    </message>
    <message>
        <source>not a regular file but a directory</source>
        <translation>keine gewöhnliche Datei, sondern ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file but a symbolic link</source>
        <translation>keine gewöhnliche Datei, sondern eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>keine gewöhnliche Datei, sondern ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>keine gewöhnliche Datei, sondern ein FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>keine gewöhnliche Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>not a regular file but of an unknown type</source>
        <translation>keine gewöhnliche Datei, sondern unbekannter Art</translation>
    </message>
    <message>
        <source> (%1 of %2 files: %3)</source>
        <translation> (%1 von %2 Dateien: %3)</translation>
    </message>
    <message>
        <source>These files are so small that their file system (%1) keeps them among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Diese Dateien sind so klein, dass ihr Dateisystem (%1) sie in seinen eigenen Verwaltungsdaten ablegt: Das Überschreiben lässt sich dort nicht überprüfen, und Kopien der alten Inhalte können in seinem Journal bleiben.</translation>
    </message>
    <message>
        <source>This file is so small that its file system (%1) keeps it among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Diese Datei ist so klein, dass ihr Dateisystem (%1) sie in seinen eigenen Verwaltungsdaten ablegt: Das Überschreiben lässt sich dort nicht überprüfen, und Kopien der alten Inhalte können in seinem Journal bleiben.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Dateien enthält (%1), liegt im Arbeitsspeicher (%2), und kein Auslagerungsbereich ist aktiv: Die alten Inhalte können im freigegebenen Speicher bleiben.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>Die Abbilddatei, die das Dateisystem dieser Datei enthält (%1), liegt im Arbeitsspeicher (%2), und kein Auslagerungsbereich ist aktiv: Die alten Inhalte können im freigegebenen Speicher bleiben.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Diese Dateien liegen im Arbeitsspeicher (%1), und kein Auslagerungsbereich ist aktiv: Der freigegebene Speicher behält die alten Inhalte, bis er wieder benutzt wird.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Diese Datei liegt im Arbeitsspeicher (%1), und kein Auslagerungsbereich ist aktiv: Der freigegebene Speicher behält die alten Inhalte, bis er wieder benutzt wird.</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n auf dem Gerät überprüft</numerusform>
            <numerusform>%n auf dem Gerät überprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n woanders</numerusform>
            <numerusform>%n woanders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n nicht überschrieben</numerusform>
            <numerusform>%n nicht überschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unverifiable</source>
        <translation>
            <numerusform>%n nicht überprüfbar</numerusform>
            <numerusform>%n nicht überprüfbar</numerusform>
        </translation>
    </message>
    <message>
        <source>file %1 of %2, %3 of %4</source>
        <extracomment>A progress line: &quot;file 2 of 3, 1.5 GiB of 3 GiB&quot;; the rate and time left may follow.</extracomment>
        <translation>Datei %1 von %2, %3 von %4</translation>
    </message>
    <message>
        <source>Deleted %1, %2</source>
        <extracomment>%1 is &quot;1 file&quot; or &quot;3 files&quot;, %2 their size.</extracomment>
        <translation>Gelöscht: %1, %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n zurückgelesen</numerusform>
            <numerusform>%n zurückgelesen</numerusform>
        </translation>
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
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>; %n weitere ließ sich nicht überprüfen</numerusform>
            <numerusform>; %n weitere ließen sich nicht überprüfen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was deleted, but its file system writes anew instead of in place: its old contents may remain in the file system&apos;s free space.</source>
        <translation>%1 wurde gelöscht, aber sein Dateisystem schreibt neu statt an Ort und Stelle: Der alte Inhalt kann im freien Speicher des Dateisystems erhalten bleiben.</translation>
    </message>
    <message>
        <source>the disk is an image file read through the system&apos;s cache, and the image could not be read past it</source>
        <translation>Der Datenträger ist eine Abbilddatei, die über den Cache des Systems gelesen wird, und das Abbild ließ sich nicht am Cache vorbei lesen</translation>
    </message>
    <message>
        <source>the file system encrypts it, so it was read back through the file, not from the device</source>
        <translation>das Dateisystem verschlüsselt sie, daher wurde sie über die Datei zurückgelesen, nicht vom Gerät</translation>
    </message>
    <message>
        <source>the file system journals the file&apos;s data, so reading it back shows the system&apos;s cache, not the disk</source>
        <translation>Das Dateisystem führt die Daten der Datei im Journal, daher zeigt das Zurücklesen den Cache des Systems, nicht den Datenträger</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>the strip&apos;s summary of a run the user stopped</comment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <comment>the strip&apos;s summary of a run whose process ended early</comment>
        <translation>Unterbrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n gelöscht</numerusform>
            <numerusform>%n gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n geprüft</numerusform>
            <numerusform>%n geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n zurückgelesen</numerusform>
            <numerusform>%n zurückgelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n woanders</numerusform>
            <numerusform>%n woanders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n nicht überschrieben</numerusform>
            <numerusform>%n nicht überschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the strip&apos;s summary: files left as they were</comment>
        <translation>
            <numerusform>%n belassen</numerusform>
            <numerusform>%n belassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: verified on the device</source>
        <translation>%1: auf dem Gerät geprüft</translation>
    </message>
    <message>
        <source>%1: read back from the drive, which holds the overwrite where the file&apos;s blocks are</source>
        <translation>%1: vom Laufwerk zurückgelesen, das die Überschreibung dort hält, wo die Blöcke der Datei liegen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name and what its verdict leaves</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files selected</source>
        <translation>
            <numerusform>%1 von %n Datei ausgewählt</numerusform>
            <numerusform>%1 von %n Dateien ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were deleted.</source>
        <translation>
            <numerusform>%n Datei wurde gelöscht.</numerusform>
            <numerusform>Alle %n Dateien wurden gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the old contents may still be on the disk</source>
        <translation>
            <numerusform>Bei %n davon kann der alte Inhalt noch auf dem Datenträger sein</numerusform>
            <numerusform>Bei %n davon kann der alte Inhalt noch auf dem Datenträger sein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the overwrite could not be verified</source>
        <translation>
            <numerusform>Bei %n davon ließ sich das Überschreiben nicht prüfen</numerusform>
            <numerusform>Bei %n davon ließ sich das Überschreiben nicht prüfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the file system writes anew instead of in place: their old contents may remain in the file system&apos;s free space.</source>
        <translation>
            <numerusform>Bei %n davon schreibt das Dateisystem neu statt an derselben Stelle: der alte Inhalt kann im freien Speicher des Dateisystems bleiben.</numerusform>
            <numerusform>Bei %n davon schreibt das Dateisystem neu statt an derselben Stelle: ihr alter Inhalt kann im freien Speicher des Dateisystems bleiben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wipe Free Space overwrites what is left in the free blocks of the file system that holds %1.</source>
        <translation>„Freien Speicher überschreiben“ überschreibt, was in den freien Blöcken des Dateisystems von %1 geblieben ist.</translation>
    </message>
    <message>
        <source>%1: it was empty by its turn (another of its names may have been deleted first), so there was nothing to overwrite or read back.</source>
        <translation>%1: Die Datei war leer, als sie an der Reihe war (ein anderer ihrer Namen wurde vielleicht zuerst gelöscht), also gab es nichts zu überschreiben oder zurückzulesen.</translation>
    </message>
</context>
<context>
    <name>tarnex::DirectoryListBox</name>
    <message>
        <source>Folder above the open one</source>
        <translation>Ordner über dem geöffneten</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Geöffneter Ordner</translation>
    </message>
    <message>
        <source>Folder in the open one</source>
        <translation>Ordner im geöffneten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>tarnex::FileListBox</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>tarnex::FreeSpaceWindow</name>
    <message>
        <source>Cannot wipe the free space of %1:</source>
        <translation>Der freie Speicher von %1 lässt sich nicht überschreiben:</translation>
    </message>
    <message>
        <source>Overwriting the free space of %1…</source>
        <translation>Der freie Speicher von %1 wird überschrieben…</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Angehalten: %1 freier Speicher wurde überschrieben; die Fülldateien sind entfernt.</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space</source>
        <translation>&amp;Freien Speicher überschreiben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The buttons of Wipe Free Space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;nhalten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Overwriting the journal of %1…</source>
        <translation>Das Journal von %1 wird überschrieben…</translation>
    </message>
    <message>
        <source>journal: the pass failed: %1</source>
        <translation>Journal: der Durchgang ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Nur Dateien auf diesem Computer lassen sich schreddern; nicht geöffnet:</translation>
    </message>
    <message>
        <source>Wipe Free Space…</source>
        <translation>Freien Speicher überschreiben…</translation>
    </message>
    <message>
        <source>Empty the Trash securely…</source>
        <translation>Papierkorb sicher leeren…</translation>
    </message>
    <message>
        <source>%1: Not listed, so not selected</source>
        <translation>%1: Nicht aufgeführt, daher nicht ausgewählt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Save Certificate</source>
        <translation>Bescheinigung speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;Web page (*.html)</source>
        <translation>PDF-Dokument (*.pdf);;Webseite (*.html)</translation>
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
    <message>
        <source>Error</source>
        <comment>what the icon of an error box shows</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Stop &amp;Now</source>
        <extracomment>The buttons of the question of a stop: their &amp; letters must differ.</extracomment>
        <translation>Sofort &amp;anhalten</translation>
    </message>
    <message>
        <source>&amp;After This File</source>
        <translation>Nach &amp;dieser Datei</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weitermachen</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space…</source>
        <extracomment>The buttons of the offer to wipe the free space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Freien Speicher überschreiben…</translation>
    </message>
    <message>
        <source>Not &amp;Now</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Save Certificate…</source>
        <extracomment>Beside OK in the outcome of a run: its &amp; letter must differ from every other button&apos;s.</extracomment>
        <translation>&amp;Bescheinigung speichern…</translation>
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
    <message>
        <source>All %1 files: %2 of %3</source>
        <translation>Alle %1 Dateien: %2 von %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <source>Stopping after this file…</source>
        <translation>Anhalten nach dieser Datei…</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (Datei %2 von %3)</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file being overwritten stays in its directory as &quot;~&quot;, partly overwritten.
After This File: stop once this file is deleted.
Continue: go on with every file.</source>
        <translation>Sofort anhalten?

Sofort anhalten: Die Datei, die gerade überschrieben wird, bleibt als „~“ in ihrem Ordner, teilweise überschrieben.
Nach dieser Datei: anhalten, sobald diese Datei gelöscht ist.
Weitermachen: mit allen Dateien weitermachen.</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file stays in its directory as &quot;~&quot;, partly overwritten.
Continue: go on until it is deleted.</source>
        <translation>Sofort anhalten?

Sofort anhalten: Die Datei bleibt als „~“ in ihrem Ordner, teilweise überschrieben.
Weitermachen: weitermachen, bis sie gelöscht ist.</translation>
    </message>
</context>
</TS>
