<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tarnex logo</source>
        <translation>Logo di Tarnex</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informazioni:</translation>
    </message>
    <message>
        <source>Author: A. N. Example</source>
        <extracomment>The name stays as it is.</extracomment>
        <translation>Autore: A. N. Example</translation>
    </message>
    <message>
        <source>Tel. 555-0100</source>
        <extracomment>The number stays as it is.</extracomment>
        <translation>Tel. 555-0100</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [PATH...]</source>
        <extracomment>%1 is the program&apos;s name; PATH and the options stay as they are typed.</extracomment>
        <translation>Uso: %1 [opzioni] [PATH...]</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it in the window.</source>
        <translation>Elimina i file in modo che il loro contenuto e i loro nomi siano difficili da recuperare.
Nulla viene eliminato prima che lo confermi nella finestra.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>Indica per ogni file ciò che un&apos;eliminazione sicura non potrebbe raggiungere, ed esci (0: nulla trovato, 1: trovato qualcosa, 2: non è stato possibile esaminare un file).</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file.</source>
        <translation>Con --check, stampa un oggetto JSON per file.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Un file da selezionare o una cartella da aprire. Più file della stessa cartella vengono selezionati insieme.</translation>
    </message>
    <message>
        <source>--json needs --check</source>
        <translation>--json richiede --check</translation>
    </message>
</context>
<context>
    <name>DirectoryReader</name>
    <message>
        <source>The directory holds more names than the list can show</source>
        <translation>La cartella contiene più nomi di quanti l&apos;elenco ne possa mostrare</translation>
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
        <translation>Il nome è una cartella; vengono eliminati solo i file normali.</translation>
    </message>
    <message>
        <source>The name is a symbolic link; only plain files are deleted, never through a link.</source>
        <translation>Il nome è un collegamento simbolico; vengono eliminati solo i file normali, mai attraverso un collegamento.</translation>
    </message>
    <message>
        <source>The name is a FIFO (a named pipe); only plain files are deleted.</source>
        <translation>Il nome è una FIFO (una pipe con nome); vengono eliminati solo i file normali.</translation>
    </message>
    <message>
        <source>The name is a socket; only plain files are deleted.</source>
        <translation>Il nome è un socket; vengono eliminati solo i file normali.</translation>
    </message>
    <message>
        <source>The name is a device; only plain files are deleted.</source>
        <translation>Il nome è un dispositivo; vengono eliminati solo i file normali.</translation>
    </message>
    <message>
        <source>The name is not a plain file; only plain files are deleted.</source>
        <translation>Il nome non è un file normale; vengono eliminati solo i file normali.</translation>
    </message>
    <message>
        <source>Another program moved or replaced the file meanwhile.</source>
        <translation>Un altro programma ha spostato o sostituito il file nel frattempo.</translation>
    </message>
    <message>
        <source>The disk took no more data.</source>
        <translation>Il disco non ha accettato altri dati.</translation>
    </message>
    <message>
        <source>The path is too long, or does not end in the name of a file.</source>
        <translation>Il percorso è troppo lungo o non termina con il nome di un file.</translation>
    </message>
    <message>
        <source>It happened while the file&apos;s directory was opened.</source>
        <translation>È successo durante l&apos;apertura della cartella del file.</translation>
    </message>
    <message>
        <source>It happened while the file was looked up.</source>
        <translation>È successo durante la ricerca del file.</translation>
    </message>
    <message>
        <source>It happened while the file was opened for writing.</source>
        <translation>È successo durante l&apos;apertura del file in scrittura.</translation>
    </message>
    <message>
        <source>It happened while the file was renamed to a temporary name.</source>
        <translation>È successo durante la ridenominazione del file con un nome temporaneo.</translation>
    </message>
    <message>
        <source>It happened while the file was overwritten.</source>
        <translation>È successo durante la sovrascrittura del file.</translation>
    </message>
    <message>
        <source>It happened while the file was cut to zero length.</source>
        <translation>È successo durante il troncamento del file a lunghezza zero.</translation>
    </message>
    <message>
        <source>It happened while the file was erased.</source>
        <translation>È successo durante la cancellazione del file.</translation>
    </message>
    <message>
        <source>It happened while the temporary name ~ was cleaned up.</source>
        <translation>È successo durante la pulizia del nome temporaneo ~.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Unità non valida</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Input numerico non valido</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Nothing was changed, except that the file&apos;s owner may now read and write it.</source>
        <translation>Non è stato modificato nulla, tranne che il proprietario del file ora può leggerlo e scriverlo.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has not been overwritten.</source>
        <translation>Il file ora si chiama ~~~~~~~~.~~~ e non è stato sovrascritto.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has not been overwritten.</source>
        <translation>Il file ora si chiama ~ e non è stato sovrascritto.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been partly overwritten.</source>
        <translation>Il file ora si chiama ~ ed è stato sovrascritto in parte.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been overwritten.</source>
        <translation>Il file ora si chiama ~ ed è stato sovrascritto.</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has moved it away from the name ~.</source>
        <translation>Il file non è stato sovrascritto; un altro programma lo ha spostato dal nome ~.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has moved it away from the name ~.</source>
        <translation>Il file è stato sovrascritto; un altro programma lo ha spostato dal nome ~.</translation>
    </message>
    <message>
        <source>The file&apos;s contents were destroyed and its name is gone; only the clean-up of the last temporary name failed.</source>
        <translation>Il contenuto del file è stato distrutto e il suo nome non c&apos;è più; è fallita solo la pulizia dell&apos;ultimo nome temporaneo.</translation>
    </message>
    <message>
        <source>The file, or a directory on its path, does not exist.</source>
        <translation>Il file, o una cartella del suo percorso, non esiste.</translation>
    </message>
    <message>
        <source>A name on the path is not a directory.</source>
        <translation>Un nome del percorso non è una cartella.</translation>
    </message>
    <message>
        <source>The name or the path is too long.</source>
        <translation>Il nome o il percorso è troppo lungo.</translation>
    </message>
    <message>
        <source>The file system refused the request as invalid.</source>
        <translation>Il file system ha rifiutato la richiesta come non valida.</translation>
    </message>
    <message>
        <source>This program has too many files open.</source>
        <translation>Questo programma ha troppi file aperti.</translation>
    </message>
    <message>
        <source>The system has too many files open.</source>
        <translation>Il sistema ha troppi file aperti.</translation>
    </message>
    <message>
        <source>You do not have permission for the file or its directory.</source>
        <translation>Non hai i permessi per il file o la sua cartella.</translation>
    </message>
    <message>
        <source>The system does not permit it: the file or its directory may be immutable or append-only, or belong to another user.</source>
        <translation>Il sistema non lo consente: il file o la sua cartella potrebbero essere immutabili o di sola aggiunta, o appartenere a un altro utente.</translation>
    </message>
    <message>
        <source>Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).</source>
        <translation>Un altro file ha già uno dei nomi temporanei (~~~~~~~~.~~~ o ~).</translation>
    </message>
    <message>
        <source>The file system is mounted read-only.</source>
        <translation>Il file system è montato in sola lettura.</translation>
    </message>
    <message>
        <source>The name is a directory.</source>
        <translation>Il nome è una cartella.</translation>
    </message>
    <message>
        <source>The name is a symbolic link, or the path has too many of them.</source>
        <translation>Il nome è un collegamento simbolico, o il percorso ne contiene troppi.</translation>
    </message>
    <message>
        <source>The directory is not empty.</source>
        <translation>La cartella non è vuota.</translation>
    </message>
    <message>
        <source>The device is not there or not ready.</source>
        <translation>Il dispositivo non c&apos;è o non è pronto.</translation>
    </message>
    <message>
        <source>The names are on different file systems.</source>
        <translation>I nomi si trovano su file system diversi.</translation>
    </message>
    <message>
        <source>The file or its device is in use.</source>
        <translation>Il file o il suo dispositivo è in uso.</translation>
    </message>
    <message>
        <source>The file is a program that is running.</source>
        <translation>Il file è un programma in esecuzione.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>La tua quota disco è esaurita.</translation>
    </message>
    <message>
        <source>The file is too large for the file system.</source>
        <translation>Il file è troppo grande per il file system.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Il disco ha segnalato un errore di input/output.</translation>
    </message>
    <message>
        <source>Another program holds a lock or lease on the file.</source>
        <translation>Un altro programma detiene un blocco o un lease sul file.</translation>
    </message>
    <message>
        <source>The system is out of memory.</source>
        <translation>Il sistema ha esaurito la memoria.</translation>
    </message>
    <message>
        <source>The file&apos;s handle on the network file system is no longer valid.</source>
        <translation>L&apos;handle del file sul file system di rete non è più valido.</translation>
    </message>
    <message>
        <source>The file system does not support this operation.</source>
        <translation>Il file system non supporta questa operazione.</translation>
    </message>
    <message>
        <source>The network file system could not be reached.</source>
        <translation>Non è stato possibile raggiungere il file system di rete.</translation>
    </message>
    <message>
        <source>The system reported error %1 (%2).</source>
        <translation>Il sistema ha segnalato l&apos;errore %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation>Errore imprevisto di tipo sconosciuto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Double-click or press Enter on a directory to open it</source>
        <translation>Fai doppio clic su una cartella o premi Invio per aprirla</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Select files and press Delete to shred them</source>
        <translation>Seleziona i file e premi Elimina per distruggerli</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a command: delete the selected files</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>Elimina i file</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the clock field that shows today&apos;s date</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the clock field that shows the time of day</comment>
        <translation>Ora</translation>
    </message>
    <message>
        <source>About</source>
        <comment>a command: show the product information</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close tarnex</source>
        <translation>Chiudi tarnex</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Deleting</source>
        <comment>the caption of the window shown while files are deleted</comment>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Overwriting the file...</source>
        <translation>Sovrascrittura del file...</translation>
    </message>
    <message>
        <source>Overwrite progress</source>
        <translation>Avanzamento della sovrascrittura</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>tarnex: no display: %1; run it in a desktop session or set DISPLAY or WAYLAND_DISPLAY to one, or use --check to check files without a window</source>
        <extracomment>The line printed when there is no display; %1 says why.</extracomment>
        <translation>tarnex: nessun display: %1; avvialo in una sessione desktop o imposta DISPLAY o WAYLAND_DISPLAY su un display, oppure usa --check per controllare i file senza finestra</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY è impostato</translation>
    </message>
    <message>
        <source>cannot open a window with %1</source>
        <extracomment>%1 names the variables and their values: &quot;DISPLAY=:5&quot;.</extracomment>
        <translation>impossibile aprire una finestra con %1</translation>
    </message>
</context>
<context>
    <name>StartPaths</name>
    <message>
        <source>Not a plain file or a directory</source>
        <translation>Non è un file normale né una cartella</translation>
    </message>
    <message>
        <source>Only files of one directory are selected together; not in %1, so not selected:</source>
        <extracomment>%1 is the directory whose files are selected; the paths left out follow.</extracomment>
        <translation>Vengono selezionati insieme solo i file della stessa cartella; non in %1, quindi non selezionati:</translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>the delete stopped before the overwrite reached the disk</source>
        <translation>l&apos;eliminazione si è fermata prima che la sovrascrittura raggiungesse il disco</translation>
    </message>
    <message>
        <source>the file system does not tell where files are stored</source>
        <translation>il file system non indica dove sono memorizzati i file</translation>
    </message>
    <message>
        <source>the file system is on a network, in a program or over another file system, out of reach of a check</source>
        <translation>il file system è in rete, in un programma o sopra un altro file system, fuori dalla portata di una verifica</translation>
    </message>
    <message>
        <source>the file system wrote the overwrite to other blocks</source>
        <translation>il file system ha scritto la sovrascrittura in altri blocchi</translation>
    </message>
    <message>
        <source>its blocks are shared with another file</source>
        <translation>i suoi blocchi sono condivisi con un altro file</translation>
    </message>
    <message>
        <source>the file system stores it compressed or encoded</source>
        <translation>il file system lo memorizza compresso o codificato</translation>
    </message>
    <message>
        <source>the file system keeps it among its own records</source>
        <translation>il file system lo conserva tra i propri record</translation>
    </message>
    <message>
        <source>the file system packs it with other data</source>
        <translation>il file system lo raggruppa con altri dati</translation>
    </message>
    <message>
        <source>the file system does not tell where it is stored</source>
        <translation>il file system non indica dove è memorizzato</translation>
    </message>
    <message>
        <source>the file system had not yet placed it on the disk</source>
        <translation>il file system non lo aveva ancora collocato sul disco</translation>
    </message>
    <message>
        <source>reading it back was turned off</source>
        <translation>la rilettura era disattivata</translation>
    </message>
    <message>
        <source>neither the device nor the file could be read past the cache</source>
        <translation>né il dispositivo né il file si potevano leggere scavalcando la cache</translation>
    </message>
    <message>
        <source>on the disk</source>
        <translation>sul disco</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>su %1</translation>
    </message>
    <message>
        <source>the old contents may remain %1: %2.</source>
        <translation>il vecchio contenuto può restare %1: %2.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes read back %3 do not hold the overwrite: the old contents may remain there.</source>
        <translation>%1 di %2 byte riletti %3 non contengono la sovrascrittura: il vecchio contenuto può restare lì.</translation>
    </message>
    <message>
        <source>the overwrite could not be verified: %1.</source>
        <translation>non è stato possibile verificare la sovrascrittura: %1.</translation>
    </message>
    <message>
        <source>The storage check had found: %1.</source>
        <translation>Il controllo dell&apos;archiviazione aveva trovato: %1.</translation>
    </message>
    <message>
        <source>The storage check had found nothing that keeps old contents.</source>
        <translation>Il controllo dell&apos;archiviazione non aveva trovato nulla che conservi vecchi contenuti.</translation>
    </message>
    <message>
        <source>Deleted and verified on the device: %1</source>
        <translation>Eliminato e verificato sul dispositivo: %1</translation>
    </message>
    <message>
        <source>Deleted and read back from the drive: %1</source>
        <translation>Eliminato e riletto dall&apos;unità: %1</translation>
    </message>
    <message>
        <source>Deleted, but the overwrite went elsewhere: %1</source>
        <translation>Eliminato, ma la sovrascrittura è finita altrove: %1</translation>
    </message>
    <message>
        <source>Deleted, but not all overwritten: %1</source>
        <translation>Eliminato, ma non del tutto sovrascritto: %1</translation>
    </message>
    <message>
        <source>Deleted, not verified: %1</source>
        <translation>Eliminato, non verificato: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files: %2</source>
        <translation>%1 file eliminati: %2</translation>
    </message>
    <message>
        <source>%1 was deleted, but %2</source>
        <translation>%1 è stato eliminato, ma %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n verificato sul dispositivo</numerusform>
            <numerusform>%n verificati sul dispositivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back from the drive</source>
        <translation>
            <numerusform>%n riletto dall&apos;unità</numerusform>
            <numerusform>%n riletti dall&apos;unità</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten elsewhere</source>
        <translation>
            <numerusform>%n sovrascritto altrove</numerusform>
            <numerusform>%n sovrascritti altrove</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not all overwritten</source>
        <translation>
            <numerusform>%n non del tutto sovrascritto</numerusform>
            <numerusform>%n non del tutto sovrascritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not verified</source>
        <translation>
            <numerusform>%n non verificato</numerusform>
            <numerusform>%n non verificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were deleted, but their old contents may remain on the disk</source>
        <translation>
            <numerusform>%n file su %1 è stato eliminato, ma il suo vecchio contenuto può restare sul disco</numerusform>
            <numerusform>%n file su %1 sono stati eliminati, ma il loro vecchio contenuto può restare sul disco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>; altri %n non si sono potuti verificare</numerusform>
            <numerusform>; altri %n non si sono potuti verificare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were deleted, but their overwrite could not be verified</source>
        <translation>
            <numerusform>%n file su %1 è stato eliminato, ma non è stato possibile verificarne la sovrascrittura</numerusform>
            <numerusform>%n file su %1 sono stati eliminati, ma non è stato possibile verificarne la sovrascrittura</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Eliminare.. %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>Not listed, so not selected</source>
        <translation>Non elencato, quindi non selezionato</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>Nessun file selezionato </translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Eliminare.. %1 file</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source> (%1 of %2: %3)</source>
        <extracomment>After a finding: &quot;(2 files of 5: a.txt, b.txt)&quot;.</extracomment>
        <translation> (%1 su %2: %3)</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (file %2 di %3)</translation>
    </message>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Si possono distruggere solo i file di questo computer; non aperti:</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it failed.</extracomment>
        <translation>Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>It was file %1 of %2</source>
        <translation>Era il file %1 di %2</translation>
    </message>
    <message>
        <source>; none was deleted before it</source>
        <extracomment>Follows &quot;It was file 3 of 5&quot;.</extracomment>
        <translation>; nessuno è stato eliminato prima</translation>
    </message>
    <message>
        <source>; the file before it was deleted</source>
        <translation>; il file precedente è stato eliminato</translation>
    </message>
    <message>
        <source>; the %1 files before it were deleted</source>
        <translation>; i %1 file precedenti sono stati eliminati</translation>
    </message>
    <message>
        <source>, the one after it was left alone</source>
        <extracomment>Follows &quot;It was file 3 of 5; the 2 files before it were deleted&quot;.</extracomment>
        <translation>, quello successivo non è stato toccato</translation>
    </message>
    <message>
        <source>, the %1 after it were left alone</source>
        <translation>, i %1 successivi non sono stati toccati</translation>
    </message>
</context>
<context>
    <name>tarnex::MessageDialog</name>
    <message>
        <source>Warning</source>
        <comment>the caption of a message box</comment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the caption of a message box</comment>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The three buttons may share a box: their &amp; letters must differ.</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>Sovrascrittura di %1</translation>
    </message>
    <message>
        <source>Erasing… %1</source>
        <translation>Cancellazione… %1</translation>
    </message>
    <message>
        <source>%1 of %2 on the disk</source>
        <translation>%1 di %2 sul disco</translation>
    </message>
</context>
</TS>
