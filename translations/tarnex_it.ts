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
    <name>Certificate</name>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>kind unknown</source>
        <translation>tipo sconosciuto</translation>
    </message>
    <message>
        <source>rotational</source>
        <translation>rotazionale</translation>
    </message>
    <message>
        <source>solid-state</source>
        <translation>a stato solido</translation>
    </message>
    <message>
        <source>Disk: %1, serial %2, %3 (%4). File system: %5 at %6.</source>
        <translation>Disco: %1, numero di serie %2, %3 (%4). File system: %5 su %6.</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was verified on the device</source>
        <translation>Eliminato; la sovrascrittura è stata verificata sul dispositivo</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was read back through the file</source>
        <translation>Eliminato; la sovrascrittura è stata riletta attraverso il file</translation>
    </message>
    <message>
        <source>Deleted; the overwrite went to other blocks: the old contents may remain in free blocks</source>
        <translation>Eliminato; la sovrascrittura è finita in altri blocchi: il vecchio contenuto può restare in blocchi liberi</translation>
    </message>
    <message>
        <source>Deleted; some of the old blocks do not hold the pattern</source>
        <translation>Eliminato; alcuni dei vecchi blocchi non contengono lo schema</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Non eliminato</translation>
    </message>
    <message>
        <source>Deleted; the overwrite could not be verified</source>
        <translation>Eliminato; non è stato possibile verificare la sovrascrittura</translation>
    </message>
    <message>
        <source>the files of a folder</source>
        <translation>i file di una cartella</translation>
    </message>
    <message>
        <source>the files of the Trash</source>
        <translation>i file del Cestino</translation>
    </message>
    <message>
        <source>the free space of a file system</source>
        <translation>lo spazio libero di un file system</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>The free space of the file system was filled with files of a generated pattern, flushed to the device, and the files were removed. What the fill could not reach is given below with the figures.</source>
        <translation>Lo spazio libero del file system è stato riempito con file di uno schema generato, scritto sul dispositivo, e i file sono stati rimossi. Ciò che il riempimento non ha potuto raggiungere è indicato sotto con le cifre.</translation>
    </message>
    <message>
        <source>every overwritten block was read back</source>
        <translation>ogni blocco sovrascritto è stato riletto</translation>
    </message>
    <message>
        <source>nothing was read back; only the block maps before and after the overwrite were compared</source>
        <translation>non è stato riletto nulla; sono state confrontate solo le mappe dei blocchi prima e dopo la sovrascrittura</translation>
    </message>
    <message>
        <source>samples of the overwritten blocks were read back, spread over the whole file; a block not read is not proven</source>
        <translation>sono stati riletti campioni dei blocchi sovrascritti, distribuiti su tutto il file; un blocco non letto non è provato</translation>
    </message>
    <message>
        <source>Each file was renamed to throwaway names, its data blocks were overwritten once, in place, with a generated pattern, and flushed to the device. Then the overwrite was verified (mode: %1): %2. Then the file was cut to zero length and its name erased. Where a step was not done, the file&apos;s line says so.</source>
        <translation>Ogni file è stato rinominato con nomi usa e getta, i suoi blocchi di dati sono stati sovrascritti una volta, sul posto, con uno schema generato, e scritti sul dispositivo. Poi la sovrascrittura è stata verificata (modalità: %1): %2. Poi il file è stato ridotto a lunghezza zero e il suo nome cancellato. Dove un passo non è stato fatto, lo dice la riga del file.</translation>
    </message>
    <message>
        <source>Spare cells of solid-state drives: such a drive writes an overwrite to cells of its own choosing, and older copies in its spare cells are out of reach of any overwrite and of this verification. (Stated for every disk that is solid-state or whose kind is unknown.)</source>
        <translation>Celle di riserva delle unità a stato solido: un’unità del genere scrive la sovrascrittura in celle di sua scelta, e le copie più vecchie nelle sue celle di riserva sono fuori dalla portata di qualsiasi sovrascrittura e di questa verifica. (Indicato per ogni disco a stato solido o di tipo sconosciuto.)</translation>
    </message>
    <message>
        <source>Remapped sectors and the disk&apos;s own caches: what a disk has moved away from its bad sectors is beyond what any program can write or read.</source>
        <translation>Settori rimappati e cache proprie del disco: ciò che un disco ha spostato dai suoi settori difettosi è fuori dalla portata di qualsiasi programma, in scrittura e in lettura.</translation>
    </message>
    <message>
        <source>Journal copies: the file system keeps a journal, which may hold copies of data or names written earlier; the overwrite does not reach it.</source>
        <translation>Copie nel journal: il file system tiene un journal, che può contenere copie di dati o nomi scritti prima; la sovrascrittura non lo raggiunge.</translation>
    </message>
    <message>
        <source>Copy-on-write: the file system writes changes to new blocks, so the old blocks may remain until they are reused.</source>
        <translation>Copy-on-write: il file system scrive le modifiche in blocchi nuovi, quindi i vecchi blocchi possono restare finché non vengono riutilizzati.</translation>
    </message>
    <message>
        <source>Snapshots: a snapshot of the file system or of the storage under it (a volume, a virtual machine&apos;s disk) taken before the run keeps the old contents.</source>
        <translation>Snapshot: uno snapshot del file system o dello storage sottostante (un volume, il disco di una macchina virtuale) preso prima dell’esecuzione conserva il vecchio contenuto.</translation>
    </message>
    <message>
        <source>Shared blocks: blocks a file shared with other files stay with those files.</source>
        <translation>Blocchi condivisi: i blocchi che un file condivideva con altri file restano a quei file.</translation>
    </message>
    <message>
        <source>Storage out of reach: a network, user-space, union or memory file system decides itself where data goes; nothing on it was proven on a device.</source>
        <translation>Storage fuori portata: un file system di rete, in spazio utente, di unione o in memoria decide da sé dove vanno i dati; nulla su di esso è stato provato su un dispositivo.</translation>
    </message>
    <message>
        <source>Other names: a file had other names, which were not deleted.</source>
        <translation>Altri nomi: un file aveva altri nomi, che non sono stati eliminati.</translation>
    </message>
    <message>
        <source>Space in use: the files that exist, and the free space the fill could not take (given above), were not overwritten; nor were copies of deleted files kept elsewhere (backups, other disks).</source>
        <translation>Spazio in uso: i file esistenti e lo spazio libero che il riempimento non ha potuto prendere (indicato sopra) non sono stati sovrascritti; né le copie di file eliminati tenute altrove (backup, altri dischi).</translation>
    </message>
    <message>
        <source>Other copies of a file: backups, copies that programs made (saved versions, caches, thumbnails, swap) and files with the same contents are not among the files listed.</source>
        <translation>Altre copie di un file: i backup, le copie fatte dai programmi (versioni salvate, cache, miniature, swap) e i file con lo stesso contenuto non sono tra i file elencati.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) may have their old contents left on the disk, as their verdicts say.</source>
        <translation>
            <numerusform>%n file può avere il vecchio contenuto sul disco, come dice il suo esito.</numerusform>
            <numerusform>%n file possono avere il vecchio contenuto sul disco, come dicono i loro esiti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be verified: nothing is proven of where their old contents went.</source>
        <translation>
            <numerusform>%n file non è stato verificato: nulla prova dove sia finito il vecchio contenuto.</numerusform>
            <numerusform>%n file non sono stati verificati: nulla prova dove sia finito il vecchio contenuto.</numerusform>
        </translation>
    </message>
    <message>
        <source>checked on the device</source>
        <translation>verificato sul dispositivo</translation>
    </message>
    <message>
        <source>checked through the file, past the cache</source>
        <translation>verificato attraverso il file, senza la cache</translation>
    </message>
    <message>
        <source>checked by the block maps only</source>
        <translation>verificato solo con le mappe dei blocchi</translation>
    </message>
    <message>
        <source>nothing could be checked</source>
        <translation>non è stato possibile verificare nulla</translation>
    </message>
    <message>
        <source>not overwritten: %1</source>
        <translation>non sovrascritto: %1</translation>
    </message>
    <message>
        <source>left as: %1</source>
        <translation>lasciato come: %1</translation>
    </message>
    <message>
        <source>done: filled and given back</source>
        <translation>fatto: riempito e restituito</translation>
    </message>
    <message>
        <source>stopped by the user; the fill files are gone</source>
        <translation>fermato dall’utente; i file di riempimento sono stati rimossi</translation>
    </message>
    <message>
        <source>refused: nothing was written</source>
        <translation>rifiutato: non è stato scritto nulla</translation>
    </message>
    <message>
        <source>declined: nothing was written</source>
        <translation>declinato: non è stato scritto nulla</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Free before</source>
        <translation>Libero prima</translation>
    </message>
    <message>
        <source>Overwritten and flushed</source>
        <translation>Sovrascritto e scritto</translation>
    </message>
    <message>
        <source>Free when full, not reached</source>
        <translation>Libero a pieno, non raggiunto</translation>
    </message>
    <message>
        <source>Of that, the superuser&apos;s reserve</source>
        <translation>Di cui la riserva del superutente</translation>
    </message>
    <message>
        <source>Free after</source>
        <translation>Libero dopo</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size of the files</source>
        <translation>Dimensione dei file</translation>
    </message>
    <message>
        <source>Bytes checked</source>
        <translation>Byte verificati</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>L’esecuzione</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>What was deleted</source>
        <translation>Cosa è stato eliminato</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Eseguito da</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (id utente %2)</translation>
    </message>
    <message>
        <source>On the host</source>
        <translation>Sull’host</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Il rapporto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>%1 is there, but is no good signature of this report</source>
        <translation>%1 c’è, ma non è una firma valida di questo rapporto</translation>
    </message>
    <message>
        <source>signed with the %1 key, in %2</source>
        <translation>firmato con la chiave %1, in %2</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>non firmato</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>To check it</source>
        <translation>Per verificarlo</translation>
    </message>
    <message>
        <source>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</source>
        <translation>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</translation>
    </message>
    <message>
        <source>The files</source>
        <translation>I file</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Certificate of deletion</source>
        <translation>Certificato di eliminazione</translation>
    </message>
    <message>
        <source>What Tarnex did and what its verification proved, as its report records it. It claims compliance with no standard.</source>
        <translation>Ciò che Tarnex ha fatto e ciò che la sua verifica ha provato, come lo registra il suo rapporto. Non dichiara la conformità ad alcuno standard.</translation>
    </message>
    <message>
        <source>The free space</source>
        <translation>Lo spazio libero</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>What this does not reach</source>
        <translation>Ciò che questo non raggiunge</translation>
    </message>
    <message>
        <source>tarnex: %1 is not whole, so no certificate was written: %2</source>
        <translation>tarnex: %1 non è integro, quindi non è stato scritto alcun certificato: %2</translation>
    </message>
    <message>
        <source>tarnex: cannot write the certificate %1: %2</source>
        <translation>tarnex: impossibile scrivere il certificato %1: %2</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il rapporto %1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>Indica per ogni file ciò che un&apos;eliminazione sicura non potrebbe raggiungere, ed esci (0: nulla trovato, 1: trovato qualcosa, 2: non è stato possibile esaminare un file).</translation>
    </message>
    <message>
        <source>tarnex: %1 needs at least one PATH</source>
        <translation>tarnex: %1 richiede almeno un PATH</translation>
    </message>
    <message>
        <source>This is what an interrupted delete left, partly overwritten; &quot;tarnex --resume&quot; finishes that delete from where it stopped.</source>
        <translation>Questo è ciò che un&apos;eliminazione interrotta ha lasciato, in parte sovrascritto; &quot;tarnex --resume&quot; termina quell&apos;eliminazione da dove si è fermata.</translation>
    </message>
    <message>
        <source>This name is the one a delete gives a file on its way out: it may be what an interrupted delete left, partly overwritten, of which no record is kept; deleting it (&quot;tarnex --delete&quot;) finishes that delete.</source>
        <translation>Questo è il nome che un&apos;eliminazione dà a un file in uscita: può essere ciò che un&apos;eliminazione interrotta ha lasciato, in parte sovrascritto, di cui non resta traccia; eliminarlo (&quot;tarnex --delete&quot;) termina quell&apos;eliminazione.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Un file da selezionare o una cartella da aprire. Più file della stessa cartella vengono selezionati insieme.</translation>
    </message>
    <message>
        <source>Overwrite the free space of the file system that holds DIR, the one PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask).</source>
        <translation>Sovrascrivi lo spazio libero del file system che contiene DIR, l&apos;unico PATH, ed esci (0: fatto, 1: non riuscito o fermato, 2: impossibile chiedere).</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it.</source>
        <translation>Elimina i file in modo che il loro contenuto e i loro nomi siano difficili da recuperare.
Nulla viene eliminato prima che lo confermi.</translation>
    </message>
    <message>
        <source>Delete the given files without a window, after one question on the terminal. Exit code 0 when every file was deleted, 1 when any was not, 2 for a usage error.</source>
        <translation>Elimina i file indicati senza finestra, dopo una domanda sul terminale. Codice di uscita 0 se ogni file è stato eliminato, 1 se qualcuno no, 2 per un errore d&apos;uso.</translation>
    </message>
    <message>
        <source>With --delete or --wipe-free-space: go ahead without asking; needed where there is no terminal to ask on.</source>
        <translation>Con --delete o --wipe-free-space: procedi senza chiedere; necessario dove non c&apos;è un terminale su cui chiedere.</translation>
    </message>
    <message>
        <source>With --delete: one line for each file deleted.</source>
        <translation>Con --delete: una riga per ogni file eliminato.</translation>
    </message>
    <message>
        <source>--delete cannot be given with --check or --wipe-free-space</source>
        <translation>--delete non si può dare insieme a --check o --wipe-free-space</translation>
    </message>
    <message>
        <source>--verbose goes with --delete</source>
        <translation>--verbose va con --delete</translation>
    </message>
    <message>
        <source>--yes goes with --delete or --wipe-free-space</source>
        <translation>--yes va con --delete o --wipe-free-space</translation>
    </message>
    <message>
        <source>--delete needs at least one file</source>
        <translation>--delete richiede almeno un file</translation>
    </message>
    <message>
        <source>With --delete: delete folders and everything in them.</source>
        <translation>Con --delete: elimina le cartelle e tutto il loro contenuto.</translation>
    </message>
    <message>
        <source>With --delete: empty the Trash securely, with the trash folders of other mounted file systems that are yours.</source>
        <translation>Con --delete: svuota il cestino in modo sicuro, con le cartelle cestino tue degli altri file system montati.</translation>
    </message>
    <message>
        <source>With --delete: how much of each overwrite is read back: sample (the default), full, or none (the block maps are still compared).</source>
        <translation>Con --delete: quanta parte di ogni sovrascrittura viene riletta: sample (predefinito), full o none (le mappe dei blocchi vengono comunque confrontate).</translation>
    </message>
    <message>
        <source>--%1 goes with --delete</source>
        <translation>--%1 va con --delete</translation>
    </message>
    <message>
        <source>--verify goes with --delete</source>
        <translation>--verify va con --delete</translation>
    </message>
    <message>
        <source>--report needs --delete or --wipe-free-space</source>
        <translation>--report richiede --delete o --wipe-free-space</translation>
    </message>
    <message>
        <source>--verify is sample, full or none, not &apos;%1&apos;</source>
        <translation>--verify è sample, full o none, non «%1»</translation>
    </message>
    <message>
        <source>--report needs a FILE, or - for standard output</source>
        <translation>--report richiede un FILE, o - per lo standard output</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Finish, without a window, every delete that was interrupted (by a kill, a crash or a power cut) and is kept in the journal of deletes under way. One line for each. Exit code 0 when all were finished.</source>
        <translation>Completa, senza finestra, ogni eliminazione interrotta (da un kill, un crash o un&apos;interruzione di corrente) conservata nel journal delle eliminazioni in corso. Una riga per ciascuna. Codice di uscita 0 se sono state completate tutte.</translation>
    </message>
    <message>
        <source>--resume takes no files and no other mode</source>
        <translation>--resume non accetta file né altre modalità</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prova «%1 --help».</translation>
    </message>
    <message>
        <source>With --delete: write one JSON object per file to FILE, or to standard output when FILE is -; with --wipe-free-space, one of its outcome.</source>
        <translation>Con --delete: scrivi un oggetto JSON per file in FILE, o nello standard output quando FILE è -; con --wipe-free-space, uno con il suo esito.</translation>
    </message>
    <message>
        <source>Open the window on the parent of DIR and ask at once about deleting DIR with everything in it, as the file managers&apos; &quot;Shred Folder with Tarnex&quot; does.</source>
        <translation>Apri la finestra sulla cartella che contiene DIR e chiedi subito se eliminare DIR con tutto il suo contenuto, come fa «Distruggi la cartella con Tarnex» dei file manager.</translation>
    </message>
    <message>
        <source>--wipe-free-space cannot be given with --check</source>
        <translation>--wipe-free-space non può essere dato con --check</translation>
    </message>
    <message>
        <source>--wipe-free-space needs one directory</source>
        <translation>--wipe-free-space richiede una sola cartella</translation>
    </message>
    <message>
        <source>With --delete --trash: only what has been in the Trash longer than DAYS days, by the date the Trash keeps for each; what has no readable date stays.</source>
        <translation>Con --delete --trash: solo ciò che è nel cestino da più di DAYS giorni, secondo la data che il cestino tiene per ogni elemento; ciò che non ha una data leggibile resta.</translation>
    </message>
    <message>
        <source>With --older-than: a run of the timer: the report goes to a new file in the reports folder beside the journal, where reports older than 90 days are removed, and a desktop notification tells what was destroyed.</source>
        <translation>Con --older-than: un&apos;esecuzione del timer: il rapporto va in un nuovo file nella cartella dei rapporti accanto al registro, dove i rapporti più vecchi di 90 giorni vengono rimossi, e una notifica del desktop dice che cosa è stato distrutto.</translation>
    </message>
    <message>
        <source>--older-than goes with --delete --trash</source>
        <translation>--older-than va con --delete --trash</translation>
    </message>
    <message>
        <source>--scheduled goes with --older-than</source>
        <translation>--scheduled va con --older-than</translation>
    </message>
    <message>
        <source>--scheduled writes its own report; leave out --report</source>
        <translation>--scheduled scrive un proprio rapporto; togliere --report</translation>
    </message>
    <message>
        <source>--older-than is a number of days up to 36500, not &apos;%1&apos;</source>
        <translation>--older-than è un numero di giorni fino a 36500, non «%1»</translation>
    </message>
    <message>
        <source>With --report=FILE: sign the report, once it is closed, with the OpenSSH key KEY into FILE.sig (ssh-keygen -Y sign).</source>
        <translation>Con --report=FILE: firma il rapporto, una volta chiuso, con la chiave OpenSSH KEY in FILE.sig (ssh-keygen -Y sign).</translation>
    </message>
    <message>
        <source>Say whether REPORT is whole as it was written, naming the first line that was changed, removed or moved, and, when it is signed, with which key. Exit code 0 when it is whole (and with --signer, signed by one of them), 1 when not.</source>
        <translation>Dire se REPORT è integro come è stato scritto, indicando la prima riga cambiata, rimossa o spostata, e, se è firmato, con quale chiave. Codice di uscita 0 se è integro (e con --signer, firmato da uno di loro), 1 se no.</translation>
    </message>
    <message>
        <source>With --check-report: the report must be signed by a key of this allowed signers file (as ssh-keygen reads it).</source>
        <translation>Con --check-report: il rapporto deve essere firmato da una chiave di questo file di firmatari ammessi (come lo legge ssh-keygen).</translation>
    </message>
    <message>
        <source>Render the whole report REPORT as a certificate of what was done and proven, as HTML on standard output or into the file of -o.</source>
        <translation>Rendere il rapporto integro REPORT come certificato di ciò che è stato fatto e provato, in HTML sull’output standard o nel file di -o.</translation>
    </message>
    <message>
        <source>With --certificate: the file to write, a PDF when its name ends in .pdf, HTML when in .html or .htm.</source>
        <translation>Con --certificate: il file da scrivere, un PDF se il nome finisce in .pdf, HTML se in .html o .htm.</translation>
    </message>
    <message>
        <source>--sign needs --report=FILE, a file to sign</source>
        <translation>--sign richiede --report=FILE, un file da firmare</translation>
    </message>
    <message>
        <source>--sign needs a KEY</source>
        <translation>--sign richiede una KEY</translation>
    </message>
    <message>
        <source>--signer goes with --check-report</source>
        <translation>--signer va con --check-report</translation>
    </message>
    <message>
        <source>-o goes with --certificate</source>
        <translation>-o va con --certificate</translation>
    </message>
    <message>
        <source>--%1 takes no other mode</source>
        <translation>--%1 non ammette altre modalità</translation>
    </message>
    <message>
        <source>--%1 needs one REPORT</source>
        <translation>--%1 richiede un REPORT</translation>
    </message>
    <message>
        <source>--signer needs an ALLOWED_SIGNERS file</source>
        <translation>--signer richiede un file ALLOWED_SIGNERS</translation>
    </message>
    <message>
        <source>-o names a .pdf or .html file, not &apos;%1&apos;</source>
        <translation>-o indica un file .pdf o .html, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --delete -r or --trash: then overwrite the journal of each file system the deleted folders were on, which keeps their names; without the free space, which --wipe-free-space overwrites as well.</source>
        <translation>Con --delete -r o --trash: poi sovrascrive il journal di ogni file system su cui erano le cartelle eliminate, che ne conserva i nomi; senza lo spazio libero, che --wipe-free-space sovrascrive anche.</translation>
    </message>
    <message>
        <source>--clean-journal goes with --delete -r or --trash</source>
        <translation>--clean-journal va con --delete -r o --trash</translation>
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
        <translation>Uso: %1 [opzioni] [PATH...]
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
        <translation>Con --delete: stampa solo gli errori e la domanda; niente avanzamento, niente riepilogo.</translation>
    </message>
    <message>
        <source>With --delete: change nothing; print what would be deleted, one path a line on standard output, and the findings on standard error. Exit code 0 when nothing stands in the way, 2 when something would be refused.</source>
        <translation>Con --delete: non cambia nulla; stampa ciò che verrebbe eliminato, un percorso per riga sullo standard output, e i rilievi sullo standard error. Codice di uscita 0 quando nulla lo impedisce, 2 quando qualcosa verrebbe rifiutato.</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file; with --resume, one per interrupted delete.</source>
        <translation>Con --check, stampa un oggetto JSON per file; con --resume, uno per ogni eliminazione interrotta.</translation>
    </message>
    <message>
        <source>--quiet cannot be given with --verbose</source>
        <translation>--quiet non può essere dato con --verbose</translation>
    </message>
    <message>
        <source>--dry-run changes nothing; leave out --report, --clean-journal and --scheduled</source>
        <translation>--dry-run non cambia nulla; togliere --report, --clean-journal e --scheduled</translation>
    </message>
    <message>
        <source>--json goes with --check or --resume</source>
        <translation>--json va con --check o --resume</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete this file? [y/N] </source>
        <translation>Eliminare questo file? [y/N] </translation>
    </message>
    <message>
        <source>Delete these %1 files? [y/N] </source>
        <translation>Eliminare questi %1 file? [y/N] </translation>
    </message>
    <message>
        <source>--delete needs at least one file
</source>
        <translation>--delete richiede almeno un file
</translation>
    </message>
    <message>
        <source>not on a terminal, so nothing to confirm with; give --yes to delete without asking
</source>
        <translation>nessun terminale, quindi nulla con cui confermare; usa --yes per eliminare senza chiedere
</translation>
    </message>
    <message>
        <source>nothing was deleted
</source>
        <translation>non è stato eliminato nulla
</translation>
    </message>
    <message>
        <source>: deleted</source>
        <translation>: eliminato</translation>
    </message>
    <message>
        <source> (%1 bytes of the old blocks do not hold the pattern)</source>
        <translation> (%1 byte dei vecchi blocchi non contengono lo schema)</translation>
    </message>
    <message>
        <source>stopping after the file under way
</source>
        <translation>arresto dopo il file in corso
</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>impossibile scrivere il rapporto %1: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be written completely
</source>
        <translation>non è stato possibile scrivere completamente il rapporto %1
</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>cannot delete %1: %2
</source>
        <translation>impossibile eliminare %1: %2
</translation>
    </message>
    <message>
        <source>The files named above as not deletable are left as they are.
</source>
        <translation>I file indicati sopra come non eliminabili restano come sono.
</translation>
    </message>
</context>
<context>
    <name>DeleteTexts</name>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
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
    <message>
        <source>Stopped after the file was deleted.</source>
        <translation>Fermato dopo l&apos;eliminazione del file.</translation>
    </message>
    <message>
        <source>Stopped before the file was started; it was left as it was.</source>
        <translation>Fermato prima di iniziare il file; è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2.</source>
        <translation>Fermato dopo %1 su %2.</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Eliminati: %1</translation>
    </message>
    <message>
        <source>Not started, left as they were: %1</source>
        <translation>Non iniziati, lasciati com&apos;erano: %1</translation>
    </message>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Eliminare.. %1</translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Eliminare.. %1 file</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>circa %1 s rimanenti</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>circa %1 min rimanenti</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>circa %1 h %2 min rimanenti</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.
It is left in its directory as &quot;~&quot;, partly overwritten: %2 of %3 are on the disk. Run &quot;tarnex --resume&quot; or delete &quot;~&quot; to finish it.</source>
        <translation>Fermato durante la sovrascrittura di %1.
Resta nella sua cartella come «~», sovrascritto in parte: %2 di %3 sono sul disco. Esegui «tarnex --resume» o elimina «~» per finire.</translation>
    </message>
    <message>
        <source>Could not start the deleting process: %1</source>
        <translation>Impossibile avviare il processo di eliminazione: %1</translation>
    </message>
    <message>
        <source>(less than 1% sampled)</source>
        <translation>(meno dell&apos;1% a campione)</translation>
    </message>
    <message>
        <source>(%1% sampled)</source>
        <extracomment>%1 is a whole number of percent, of the file&apos;s old contents read back.</extracomment>
        <translation>(%1% a campione)</translation>
    </message>
    <message>
        <source>During the delete another program saved a new file under the name %1; the file confirmed was destroyed, and that new file was left as it is.</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Durante l&apos;eliminazione un altro programma ha salvato un nuovo file con il nome %1; il file confermato è stato distrutto, e quel nuovo file è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk; &quot;tarnex --wipe-free-space %1&quot; overwrites it there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>Il file confermato potrebbe essere rimasto nello spazio libero del suo disco; «tarnex --wipe-free-space %1» lo sovrascrive lì.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk. Wipe the free space of %1 now?</source>
        <translation>Il file confermato potrebbe essere rimasto nello spazio libero del suo disco. Cancellare ora lo spazio libero di %1?</translation>
    </message>
    <message>
        <source>moved: the file system wrote the overwrite to other blocks, so the old contents stay in blocks it now counts as free; &quot;tarnex --wipe-free-space %1&quot; overwrites them there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>moved: il file system ha scritto la sovrascrittura in altri blocchi, quindi il vecchio contenuto resta in blocchi che ora considera liberi; &quot;tarnex --wipe-free-space %1&quot; li sovrascrive lì.</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>Nessun file selezionato </translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Eliminato: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files</source>
        <translation>%1 file eliminati</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <comment>the file being deleted, its number and how many</comment>
        <translation>%1 (file %2 di %3)</translation>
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
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted; that new file was left as it is.</source>
        <translation>Un altro programma ha salvato un nuovo file con il nome del file mentre veniva eliminato; quel nuovo file è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and could not be given its name back.</source>
        <translation>Un altro programma ha salvato un nuovo file con il nome del file mentre veniva eliminato, e quel nuovo file è stato rinominato per errore in ~~~~~~~~.~~~ o ~ e non è stato possibile restituirgli il suo nome.</translation>
    </message>
    <message>
        <source>Another program put a file of its own under the temporary name, and that file was erased instead.</source>
        <translation>Un altro programma ha messo un proprio file con il nome temporaneo, ed è stato cancellato quel file al suo posto.</translation>
    </message>
    <message>
        <source>The file system can rename the file only by replacing whatever has the new name, and cannot give it a second name either; so as not to replace another program&apos;s file, it was not renamed.</source>
        <translation>Il file system può rinominare il file solo sostituendo ciò che ha il nuovo nome, e non può nemmeno dargli un secondo nome; per non sostituire il file di un altro programma, non è stato rinominato.</translation>
    </message>
    <message>
        <source>The file&apos;s owner may now read and write it: its permissions could not be set back.</source>
        <translation>Il proprietario del file ora può leggerlo e scriverlo: non è stato possibile ripristinarne i permessi.</translation>
    </message>
    <message>
        <source>The file has lost its set-group-ID bit, which the system removes when a user outside the file&apos;s group changes its permissions.</source>
        <translation>Il file ha perso il bit set-group-ID, che il sistema rimuove quando un utente esterno al gruppo del file ne cambia i permessi.</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set back as they were.</source>
        <translation>Non è stato possibile ripristinare i permessi del file com&apos;erano.</translation>
    </message>
    <message>
        <source>Nothing was changed, except the file&apos;s permissions.</source>
        <translation>Non è stato modificato nulla, tranne i permessi del file.</translation>
    </message>
    <message>
        <source>The file still has its name and has been partly overwritten.</source>
        <translation>Il file ha ancora il suo nome ed è stato sovrascritto in parte.</translation>
    </message>
    <message>
        <source>The file still has its name and has been overwritten.</source>
        <translation>Il file ha ancora il suo nome ed è stato sovrascritto.</translation>
    </message>
    <message>
        <source>The file still has its name; it has been overwritten and cut to zero length.</source>
        <translation>Il file ha ancora il suo nome; è stato sovrascritto e troncato a lunghezza zero.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been partly overwritten.</source>
        <translation>Il file ora si chiama ~~~~~~~~.~~~ ed è stato sovrascritto in parte.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been overwritten.</source>
        <translation>Il file ora si chiama ~~~~~~~~.~~~ ed è stato sovrascritto.</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has taken it away from the name it had.</source>
        <translation>Il file non è stato sovrascritto; un altro programma lo ha tolto dal nome che aveva.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has taken it away from the name it had.</source>
        <translation>Il file è stato sovrascritto; un altro programma lo ha tolto dal nome che aveva.</translation>
    </message>
    <message>
        <source>The file has been overwritten and cut to zero length, under a name another program gave it.</source>
        <translation>Il file è stato sovrascritto e troncato a lunghezza zero, con un nome che gli ha dato un altro programma.</translation>
    </message>
    <message>
        <source>The file&apos;s old contents were overwritten and cut to zero length, and no name is left that leads to them.</source>
        <translation>Il vecchio contenuto del file è stato sovrascritto e troncato a lunghezza zero, e non resta alcun nome che vi conduca.</translation>
    </message>
    <message>
        <source>It happened while the journal of deletes under way was read or written.</source>
        <translation>È successo durante la lettura o la scrittura del journal delle eliminazioni in corso.</translation>
    </message>
    <message>
        <source>Another program kept writing to the file while it was overwritten; so as not to cut it with that program&apos;s data still on the disk, it was left under the temporary name. Close that program and delete the file again.</source>
        <translation>Un altro programma ha continuato a scrivere nel file mentre veniva sovrascritto; per non troncarlo con i dati di quel programma ancora sul disco, è stato lasciato con il nome temporaneo. Chiudere quel programma ed eliminare di nuovo il file.</translation>
    </message>
    <message>
        <source>Something is mounted on this name (another file system, or a bind mount of a folder or a file); a delete never crosses into it.</source>
        <translation>Su questo nome è montato qualcosa (un altro file system, o un montaggio bind di una cartella o di un file); un&apos;eliminazione non vi entra mai.</translation>
    </message>
    <message>
        <source>The name now holds another file than the one confirmed: another program replaced or moved the file after the delete was confirmed. What the name holds now was left as it is.</source>
        <translation>Il nome ora indica un file diverso da quello confermato: un altro programma ha sostituito o spostato il file dopo che l&apos;eliminazione era stata confermata. Ciò che il nome indica ora è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>New entries appeared in this folder while it was being deleted: another program put them there, and they were left as they are, with the folder.</source>
        <translation>Nuove voci sono comparse in questa cartella durante l&apos;eliminazione: un altro programma le ha create, e sono state lasciate come sono, con la cartella.</translation>
    </message>
    <message>
        <source>This file was left as it was.</source>
        <translation>Questo file è stato lasciato com&apos;era.</translation>
    </message>
</context>
<context>
    <name>FolderDeleteCommand</name>
    <message>
        <source>nothing is deleted without a terminal to confirm on; add --yes to delete without asking</source>
        <translation>nulla viene eliminato senza un terminale su cui confermare; aggiungi --yes per eliminare senza chiedere</translation>
    </message>
    <message>
        <source>Delete? [y/N] </source>
        <translation>Eliminare? [y/N] </translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Svuota il cestino in modo sicuro: </translation>
    </message>
    <message>
        <source>file </source>
        <translation>file </translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source>--delete needs a path, or --trash</source>
        <translation>--delete richiede un percorso, o --trash</translation>
    </message>
    <message>
        <source>cannot delete </source>
        <translation>impossibile eliminare </translation>
    </message>
    <message>
        <source>: it is a folder; add -r to delete it and everything in it</source>
        <translation>: è una cartella; aggiungi -r per eliminarla con tutto il contenuto</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Il cestino è vuoto.</translation>
    </message>
    <message>
        <source>old contents may remain on the disk of </source>
        <translation>possono restare vecchi contenuti sul disco per </translation>
    </message>
    <message>
        <source> (the overwrite went elsewhere or did not reach them)</source>
        <translation> (la sovrascrittura è finita altrove o non li ha raggiunti)</translation>
    </message>
    <message>
        <source>Deleted </source>
        <translation>Eliminato: </translation>
    </message>
    <message>
        <source>the report could not be written completely</source>
        <translation>non è stato possibile scrivere completamente il rapporto</translation>
    </message>
    <message>
        <source>stopped; not started: </source>
        <translation>fermato; non iniziati: </translation>
    </message>
    <message>
        <source>: the folder changed after it was counted; nothing of it was deleted</source>
        <translation>: la cartella è cambiata dopo il conteggio; non ne è stato eliminato nulla</translation>
    </message>
    <message>
        <source>cannot write the report </source>
        <translation>impossibile scrivere il rapporto </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>Left in the Trash: %1 (%2 newer, %3 without a readable date of deletion).</source>
        <translation>Restano nel cestino: %1 (%2 più recenti, %3 senza una data di eliminazione leggibile).</translation>
    </message>
    <message>
        <source>Kept %1: it has no readable information file (.trashinfo).</source>
        <translation>Tenuto %1: non ha un file di informazioni (.trashinfo) leggibile.</translation>
    </message>
    <message>
        <source>Kept %1: its information file (.trashinfo) has no readable date of deletion.</source>
        <translation>Tenuto %1: il suo file di informazioni (.trashinfo) non ha una data di eliminazione leggibile.</translation>
    </message>
    <message>
        <source>Nothing in the Trash is older than %1.</source>
        <translation>Nulla nel cestino ha più di %1.</translation>
    </message>
    <message>
        <source>The Trash was emptied securely of what was older than %1: %2.</source>
        <translation>Il cestino è stato svuotato in modo sicuro di ciò che aveva più di %1: %2.</translation>
    </message>
    <message>
        <source>Emptying the Trash of what was older than %1 did not end well; the report is %2.</source>
        <translation>Lo svuotamento del cestino di ciò che aveva più di %1 non è finito bene; il rapporto è %2.</translation>
    </message>
    <message>
        <source>Deleted %1 older than %2: %3.</source>
        <translation>Eliminati %1 con più di %2: %3.</translation>
    </message>
    <message>
        <source>no folder for the report: neither XDG_STATE_HOME nor HOME is set</source>
        <translation>nessuna cartella per il rapporto: non sono impostati né XDG_STATE_HOME né HOME</translation>
    </message>
    <message>
        <source>Empty the Trash securely of what is older than %1: %2</source>
        <translation>Svuotare il cestino in modo sicuro di ciò che ha più di %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>Old contents may remain on the disk of %1 of the folder: the overwrite went elsewhere or did not reach them.</source>
        <translation>Possono restare vecchi contenuti sul disco per %1 della cartella: la sovrascrittura è finita altrove o non li ha raggiunti.</translation>
    </message>
    <message>
        <source>%1 changed after it was counted; nothing of it was deleted.</source>
        <translation>%1 è cambiato dopo il conteggio; non ne è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>the Trash</source>
        <translation>il cestino</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Il cestino è vuoto.</translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Svuota il cestino in modo sicuro: </translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Eliminato: %1.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1, at file %2 of %3: %4.</source>
        <translation>Il processo di eliminazione è terminato durante l&apos;eliminazione di %1, al file %2 di %3: %4.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>Il processo di eliminazione è terminato durante l&apos;eliminazione di %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <translation>Resta nella sua cartella come &quot;%1&quot;: almeno %2 di %3 sono sovrascritti sul disco.</translation>
    </message>
    <message>
        <source>Destroyed: %1 of %2. Left: %3, and the folders that hold them.</source>
        <translation>Distrutti: %1 di %2. Restano: %3 e le cartelle che li contengono.</translation>
    </message>
    <message>
        <source>Empty the Trash again to destroy what is left.</source>
        <translation>Svuotare di nuovo il cestino per distruggere ciò che resta.</translation>
    </message>
    <message>
        <source>Delete %1 again to destroy what is left.</source>
        <translation>Eliminare di nuovo %1 per distruggere ciò che resta.</translation>
    </message>
    <message>
        <source>Finish the file left as &quot;%1&quot; now?</source>
        <translation>Completare ora il file rimasto come &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>FolderText</name>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source> file</source>
        <translation> file</translation>
    </message>
    <message>
        <source> files</source>
        <translation> file</translation>
    </message>
    <message>
        <source> folder</source>
        <translation> cartella</translation>
    </message>
    <message>
        <source> folders</source>
        <translation> cartelle</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>Delete.. </source>
        <translation>Eliminare.. </translation>
    </message>
    <message>
        <source>and everything in it: </source>
        <translation>e tutto ciò che contiene: </translation>
    </message>
    <message>
        <source>: not a folder (a link is never followed)</source>
        <translation>: non è una cartella (un collegamento non viene mai seguito)</translation>
    </message>
    <message>
        <source>: the root directory is never deleted</source>
        <translation>: la directory radice non viene mai eliminata</translation>
    </message>
    <message>
        <source>: your home directory, and every folder that holds it, is never deleted</source>
        <translation>: la tua cartella home, e ogni cartella che la contiene, non viene mai eliminata</translation>
    </message>
    <message>
        <source>: other file systems are mounted in it, and a delete never crosses into them:</source>
        <translation>: vi sono montati altri file system, e un&apos;eliminazione non vi entra mai:</translation>
    </message>
    <message>
        <source>Destroyed: </source>
        <translation>Distrutti: </translation>
    </message>
    <message>
        <source>Left: </source>
        <translation>Rimasti: </translation>
    </message>
    <message>
        <source>Stopped after the file under way.</source>
        <translation>Fermato dopo il file in corso.</translation>
    </message>
    <message>
        <source>It is now at </source>
        <translation>Ora si trova in </translation>
    </message>
    <message>
        <source> of the folder cannot be deleted, so nothing is:</source>
        <translation> della cartella non si possono eliminare, quindi non si elimina nulla:</translation>
    </message>
    <message>
        <source>and </source>
        <translation>e altri </translation>
    </message>
    <message>
        <source> more</source>
        <translation> in più</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Left as it is: %1, though the desktop may list its files as trashed: %2 is not a shared folder with the sticky bit, so any user could have put it there.</source>
        <extracomment>%1 is the trash directory, %2 the shared folder that holds it.</extracomment>
        <translation>Lasciato com&apos;è: %1, anche se il desktop può mostrarne i file come cestinati: %2 non è una cartella condivisa con lo sticky bit, quindi qualunque utente potrebbe averlo messo lì.</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWindow</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Cancella spazio libero</translation>
    </message>
    <message>
        <source>Looking at the file system...</source>
        <translation>Esame del file system...</translation>
    </message>
    <message>
        <source>Free space overwritten</source>
        <translation>Spazio libero sovrascritto</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>[y/N] </source>
        <translation>[s/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>tarnex: cannot wipe the free space of %1: %2</source>
        <translation>tarnex: impossibile cancellare lo spazio libero di %1: %2</translation>
    </message>
    <message>
        <source>not asking without a terminal; give --yes to go ahead</source>
        <translation>nessuna domanda senza un terminale; usa --yes per procedere</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Fermato: sono stati sovrascritti %1 di spazio libero; i file di riempimento sono stati rimossi.</translation>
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
        <translation>%L1 minuti</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%L1 ore</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>tipo sconosciuto</translation>
    </message>
    <message>
        <source>Not reached: the file system&apos;s journal (%1), which holds recent changes to names and other records.</source>
        <translation>Non raggiunto: il journal del file system (%1), che contiene le modifiche recenti ai nomi e ad altri record.</translation>
    </message>
    <message>
        <source>Not reached: this file system also writes file data to its journal, where copies of old contents may stay.</source>
        <translation>Non raggiunto: questo file system scrive i dati dei file anche nel suo journal, dove possono restare copie di vecchi contenuti.</translation>
    </message>
    <message>
        <source>Not reached: blocks this copy-on-write file system still keeps in use, for snapshots or for files that share them.</source>
        <translation>Non raggiunto: i blocchi che questo file system copy-on-write tiene ancora in uso, per snapshot o per file che li condividono.</translation>
    </message>
    <message>
        <source>Not reached: the lower layer of this overlay; only its upper layer&apos;s file system is filled.</source>
        <translation>Non raggiunto: lo strato inferiore di questo overlay; viene riempito solo il file system del suo strato superiore.</translation>
    </message>
    <message>
        <source>Not reached: the solid-state drive&apos;s spare cells, which the drive manages itself; only the drive&apos;s own erase reaches them.</source>
        <translation>Non raggiunto: le celle di riserva dell&apos;unità a stato solido, che l&apos;unità gestisce da sé; solo la cancellazione propria dell&apos;unità le raggiunge.</translation>
    </message>
    <message>
        <source>too little free space for a trial</source>
        <translation>troppo poco spazio libero per una prova</translation>
    </message>
    <message>
        <source>measured with a trial write of %1</source>
        <translation>misurato con una scrittura di prova di %1</translation>
    </message>
    <message>
        <source>assumed for a solid-state drive; %1</source>
        <translation>presunto per un&apos;unità a stato solido; %1</translation>
    </message>
    <message>
        <source>assumed for a hard disk; %1</source>
        <translation>presunto per un disco rigido; %1</translation>
    </message>
    <message>
        <source>Overwrite the free space (%1) of the file system that holds %2 (%3)?</source>
        <translation>Sovrascrivere lo spazio libero (%1) del file system che contiene %2 (%3)?</translation>
    </message>
    <message>
        <source>While it runs, other programs writing to that file system may see &quot;disk full&quot;.</source>
        <translation>Mentre è in corso, altri programmi che scrivono su quel file system possono vedere «disco pieno».</translation>
    </message>
    <message>
        <source>At %1 (%2) that is expected to take about %3.</source>
        <translation>A %1 (%2) dovrebbe richiedere circa %3.</translation>
    </message>
    <message>
        <source>Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.</source>
        <translation>Sovrascritti %1 di spazio libero del file system che contiene %2 (%3) in %4, a %5.</translation>
    </message>
    <message>
        <source>The file system was full for %1.</source>
        <translation>Il file system è rimasto pieno per %1.</translation>
    </message>
    <message>
        <source>Free space: %1 before, %2 after.</source>
        <translation>Spazio libero: %1 prima, %2 dopo.</translation>
    </message>
    <message>
        <source>Not reached: %1 reserved for the superuser, which only root can overwrite.</source>
        <translation>Non raggiunto: %1 riservati al superutente, che solo root può sovrascrivere.</translation>
    </message>
    <message>
        <source>Not reached: %1 beyond your disk quota.</source>
        <translation>Non raggiunto: %1 oltre la tua quota disco.</translation>
    </message>
    <message>
        <source>Not reached: %1 that the file system keeps for its own records.</source>
        <translation>Non raggiunto: %1 che il file system tiene per i propri record.</translation>
    </message>
    <message>
        <source>Overwritten %1 of %2 free (%3)</source>
        <translation>Sovrascritti %1 di %2 liberi (%3)</translation>
    </message>
    <message>
        <source>tarnex: cannot write the report to %1: %2</source>
        <translation>tarnex: impossibile scrivere il rapporto in %1: %2</translation>
    </message>
    <message>
        <source>It is on a network file system, whose blocks are on another machine.</source>
        <translation>Si trova su un file system di rete, i cui blocchi sono su un&apos;altra macchina.</translation>
    </message>
    <message>
        <source>It is on a file system in memory, which filling would take from the programs that run.</source>
        <translation>Si trova su un file system in memoria, e riempirlo toglierebbe memoria ai programmi in esecuzione.</translation>
    </message>
    <message>
        <source>tarnex: --wipe-free-space needs a directory, and %1 is none</source>
        <translation>tarnex: --wipe-free-space richiede una cartella, e %1 non lo è</translation>
    </message>
    <message>
        <source>tarnex: the report %1 could not be written completely</source>
        <translation>tarnex: non è stato possibile scrivere per intero il rapporto %1</translation>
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
    <name>JournalPass</name>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%L1 minuti</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%L1 MiB/s</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>tipo sconosciuto</translation>
    </message>
    <message>
        <source>journal: this file system (%1) keeps none.</source>
        <translation>journal: questo file system (%1) non ne tiene alcuno.</translation>
    </message>
    <message>
        <source>journal: not reached; this file system (%1) keeps it on another device, which no write here goes through.</source>
        <translation>journal: non raggiunto; questo file system (%1) lo tiene su un altro dispositivo, da cui non passa nessuna scrittura fatta qui.</translation>
    </message>
    <message>
        <source>journal: not reached; Tarnex cannot tell where this file system (%1) keeps it, nor go round it.</source>
        <translation>journal: non raggiunto; Tarnex non sa dove questo file system (%1) lo tenga, né può farne il giro.</translation>
    </message>
    <message>
        <source>about %1, estimated: only root can read its size</source>
        <translation>circa %1, stimato: solo root può leggerne la dimensione</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own.</source>
        <translation>Poi il suo journal (%1), che conserva i nomi dei file eliminati, viene sovrascritto facendone il giro una volta con scritture proprie di Tarnex.</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own; that is expected to take about %2.</source>
        <translation>Poi il suo journal (%1), che conserva i nomi dei file eliminati, viene sovrascritto facendone il giro una volta con scritture proprie di Tarnex; si prevede che richieda circa %2.</translation>
    </message>
    <message>
        <source>journal: stopped after %1 of %2 went through it; the names it keeps may remain.</source>
        <translation>journal: fermato dopo che %1 di %2 vi sono passati; i nomi che conserva possono restare.</translation>
    </message>
    <message>
        <source>journal: %1 of %2 written through it in %3 (%4), in %5 commits.</source>
        <translation>journal: %1 di %2 scritti attraverso di esso in %3 (%4), in %5 commit.</translation>
    </message>
    <message>
        <source>journal: not read back; the device could not be read (%1).</source>
        <translation>journal: non riletto; non è stato possibile leggere il dispositivo (%1).</translation>
    </message>
    <message>
        <source>journal: not read back; reading it from the device takes root.</source>
        <translation>journal: non riletto; leggerlo dal dispositivo richiede root.</translation>
    </message>
    <message>
        <source>journal: not overwritten; read back %1 from the device, %2 of the %3 deleted names are still there.</source>
        <translation>journal: non sovrascritto; riletti %1 dal dispositivo, %2 dei %3 nomi eliminati sono ancora lì.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device, none of the %2 deleted names is left.</source>
        <translation>journal: sovrascritto; riletti %1 dal dispositivo, non resta nessuno dei %2 nomi eliminati.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device.</source>
        <translation>journal: sovrascritto; riletti %1 dal dispositivo.</translation>
    </message>
    <message>
        <source>Journal: %1 of %2 written through it (%3)</source>
        <translation>Journal: %1 di %2 scritti attraverso di esso (%3)</translation>
    </message>
    <message>
        <source>The file system&apos;s journal may still keep the deleted names. To overwrite it: tarnex --wipe-free-space &apos;%1&apos; (the free space too), or add --clean-journal to the delete next time.</source>
        <translation>Il journal del file system può ancora conservare i nomi eliminati. Per sovrascriverlo: tarnex --wipe-free-space &apos;%1&apos; (anche lo spazio libero), oppure aggiungi --clean-journal all&apos;eliminazione la prossima volta.</translation>
    </message>
    <message>
        <source>The journal of the file system that holds %1 may still keep the deleted names. Clean the journal now? Wipe Free Space overwrites it after the free space.</source>
        <translation>Il journal del file system che contiene %1 può ancora conservare i nomi eliminati. Pulire il journal ora? «Cancella spazio libero» lo sovrascrive dopo lo spazio libero.</translation>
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
    <message>
        <source>Progress of all the files</source>
        <translation>Avanzamento di tutti i file</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>the report is empty</source>
        <translation>il rapporto è vuoto</translation>
    </message>
    <message>
        <source>line %1 is not a line of a report</source>
        <translation>la riga %1 non è una riga di un rapporto</translation>
    </message>
    <message>
        <source>line %1 has no hash of the line before it</source>
        <translation>la riga %1 non ha l’hash della riga precedente</translation>
    </message>
    <message>
        <source>line 1 is not the report&apos;s first line: a line before it was removed, or it was changed or moved</source>
        <translation>la riga 1 non è la prima riga del rapporto: una riga prima è stata rimossa, oppure è stata cambiata o spostata</translation>
    </message>
    <message>
        <source>line %1 does not follow line %2: one of them was changed, or a line between them removed, or lines were moved</source>
        <translation>la riga %1 non segue la riga %2: una delle due è stata cambiata, una riga tra loro rimossa, oppure delle righe sono state spostate</translation>
    </message>
    <message>
        <source>the closing line %1 does not match the lines before it: a line was changed, removed or moved</source>
        <translation>la riga di chiusura %1 non corrisponde alle righe precedenti: una riga è stata cambiata, rimossa o spostata</translation>
    </message>
    <message>
        <source>line %1 comes after the report&apos;s closing line</source>
        <translation>la riga %1 viene dopo la riga di chiusura del rapporto</translation>
    </message>
    <message>
        <source>the report has no closing line after line %1: the run was cut short, or its end was removed</source>
        <translation>il rapporto non ha una riga di chiusura dopo la riga %1: l’esecuzione è stata interrotta, oppure la sua fine è stata rimossa</translation>
    </message>
    <message>
        <source>cannot read the report %1: %2</source>
        <translation>impossibile leggere il rapporto %1: %2</translation>
    </message>
    <message>
        <source>%1: not whole: %2</source>
        <translation>%1: non integro: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: whole, %n line(s) and the closing line; SHA-256 %2</source>
        <translation>
            <numerusform>%1: integro, %n riga e la riga di chiusura; SHA-256 %2</numerusform>
            <numerusform>%1: integro, %n righe e la riga di chiusura; SHA-256 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not signed</source>
        <translation>%1: non firmato</translation>
    </message>
    <message>
        <source>%1: signed with the %2 key; whose key it is was not checked (give --signer=ALLOWED_SIGNERS)</source>
        <translation>%1: firmato con la chiave %2; di chi sia la chiave non è stato verificato (indicare --signer=ALLOWED_SIGNERS)</translation>
    </message>
    <message>
        <source>%1: signed by %2 with the %3 key</source>
        <translation>%1: firmato da %2 con la chiave %3</translation>
    </message>
</context>
<context>
    <name>ReportSignature</name>
    <message>
        <source>cannot run ssh-keygen: %1 (the package openssh-client has it)</source>
        <translation>impossibile eseguire ssh-keygen: %1 (lo fornisce il pacchetto openssh-client)</translation>
    </message>
    <message>
        <source>ssh-keygen ended with %1</source>
        <translation>ssh-keygen è terminato con %1</translation>
    </message>
    <message>
        <source>cannot read the key %1: %2</source>
        <translation>impossibile leggere la chiave %1: %2</translation>
    </message>
    <message>
        <source>cannot sign the report %1 with %2: %3</source>
        <translation>impossibile firmare il rapporto %1 con %2: %3</translation>
    </message>
    <message>
        <source>the report is not signed: there is no %1</source>
        <translation>il rapporto non è firmato: %1 non esiste</translation>
    </message>
    <message>
        <source>no key of %1 made the signature %2</source>
        <translation>nessuna chiave di %1 ha fatto la firma %2</translation>
    </message>
    <message>
        <source>the signature %1 does not match the report: %2</source>
        <translation>la firma %1 non corrisponde al rapporto: %2</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message numerus="yes">
        <source>stopped; %n interrupted delete(s) left to finish
</source>
        <translation>
            <numerusform>fermato; resta %n eliminazione interrotta da completare
</numerusform>
            <numerusform>fermato; restano %n eliminazioni interrotte da completare
</numerusform>
        </translation>
    </message>
    <message>
        <source>A delete in %1 was interrupted after %2 of %3. Finish it now?</source>
        <translation>Un&apos;eliminazione in %1 è stata interrotta dopo %2 di %3. Completarla ora?</translation>
    </message>
    <message>
        <source>%1 is what an interrupted delete left behind, perhaps partly overwritten; deleting it finishes that delete.</source>
        <translation>%1 è ciò che un&apos;eliminazione interrotta ha lasciato, forse sovrascritto in parte; eliminarlo completa quell&apos;eliminazione.</translation>
    </message>
    <message>
        <source>no interrupted delete to finish
</source>
        <translation>nessuna eliminazione interrotta da completare
</translation>
    </message>
    <message>
        <source>: not finished: </source>
        <translation>: non completato: </translation>
    </message>
    <message>
        <source>: finished
</source>
        <translation>: completato
</translation>
    </message>
    <message>
        <source>: not finished: another run is finishing it
</source>
        <translation>: non completato: un&apos;altra esecuzione lo sta completando
</translation>
    </message>
    <message>
        <source>%1 holds another file than the one an interrupted delete left there, so it is not finished from that delete&apos;s record; delete it yourself if it is a leftover.</source>
        <translation>%1 contiene un file diverso da quello lasciato lì da un&apos;eliminazione interrotta, quindi non viene completato secondo il registro di quell&apos;eliminazione; eliminalo tu stesso se è un residuo.</translation>
    </message>
    <message>
        <source>: not finished: this is not the file the interrupted delete left, so it was not touched; delete it yourself if it is a leftover
</source>
        <translation>: non completato: questo non è il file lasciato dall&apos;eliminazione interrotta, quindi non è stato toccato; eliminalo tu stesso se è un residuo
</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0; the reserve is back to %2 clusters.</source>
        <translation>Una cancellazione dello spazio libero di %1 è stata interrotta con la riserva di blocchi liberi del file system abbassata a 0; la riserva è tornata a %2 cluster.</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0, and it could not be set back to %2 clusters: %3. Run tarnex --resume as the administrator to set it back.</source>
        <translation>Una cancellazione dello spazio libero di %1 è stata interrotta con la riserva di blocchi liberi del file system abbassata a 0, e non è stato possibile riportarla a %2 cluster: %3. Eseguire tarnex --resume come amministratore per ripristinarla.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>Il processo di eliminazione è terminato durante l&apos;eliminazione di %1.</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.</source>
        <translation>Interrotto durante la sovrascrittura di %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <extracomment>%1 is the throwaway name the file has now, %2 and %3 sizes.</extracomment>
        <translation>Resta nella sua cartella come &quot;%1&quot;: almeno %2 di %3 sono sovrascritti sul disco.</translation>
    </message>
    <message>
        <source>Finish it now?</source>
        <translation>Completarlo ora?</translation>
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
    <name>StorageFindings</name>
    <message>
        <source> and %1 others</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
    <message>
        <source>%1, %2 processes</source>
        <translation>%1, %2 processi</translation>
    </message>
    <message>
        <source>%1; %2 processes</source>
        <translation>%1; %2 processi</translation>
    </message>
    <message>
        <source>These files are immutable (chattr +i), so they cannot be overwritten, renamed or removed.</source>
        <translation>Questi file sono immutabili (chattr +i), quindi non si possono sovrascrivere, rinominare né rimuovere.</translation>
    </message>
    <message>
        <source>This file is immutable (chattr +i), so it cannot be overwritten, renamed or removed.</source>
        <translation>Questo file è immutabile (chattr +i), quindi non si può sovrascrivere, rinominare né rimuovere.</translation>
    </message>
    <message>
        <source>These files are append-only (chattr +a), so they cannot be overwritten, renamed or removed.</source>
        <translation>Questi file sono di sola aggiunta (chattr +a), quindi non si possono sovrascrivere, rinominare né rimuovere.</translation>
    </message>
    <message>
        <source>This file is append-only (chattr +a), so it cannot be overwritten, renamed or removed.</source>
        <translation>Questo file è di sola aggiunta (chattr +a), quindi non si può sovrascrivere, rinominare né rimuovere.</translation>
    </message>
    <message>
        <source>The directory of these files is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>La cartella di questi file è immutabile (chattr +i), quindi nessun nome al suo interno può essere cambiato.</translation>
    </message>
    <message>
        <source>The directory of this file is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>La cartella di questo file è immutabile (chattr +i), quindi nessun nome al suo interno può essere cambiato.</translation>
    </message>
    <message>
        <source>The directory of these files is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>La cartella di questi file è di sola aggiunta (chattr +a), quindi nessun nome può esserne tolto.</translation>
    </message>
    <message>
        <source>The directory of this file is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>La cartella di questo file è di sola aggiunta (chattr +a), quindi nessun nome può esserne tolto.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of these files.</source>
        <translation>Non puoi rinominare né rimuovere file nella cartella di questi file.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of this file.</source>
        <translation>Non puoi rinominare né rimuovere file nella cartella di questo file.</translation>
    </message>
    <message>
        <source>In the directory of these files only a file&apos;s owner may rename or remove it, and these files are other users&apos;.</source>
        <translation>Nella cartella di questi file solo il proprietario di un file può rinominarlo o rimuoverlo, e questi file sono di altri utenti.</translation>
    </message>
    <message>
        <source>In the directory of this file only a file&apos;s owner may rename or remove it, and this file is another user&apos;s.</source>
        <translation>Nella cartella di questo file solo il proprietario di un file può rinominarlo o rimuoverlo, e questo file è di un altro utente.</translation>
    </message>
    <message>
        <source>These files are other users&apos;, and you may not write to them.</source>
        <translation>Questi file sono di altri utenti, e non puoi scriverci.</translation>
    </message>
    <message>
        <source>This file is another user&apos;s, and you may not write to it.</source>
        <translation>Questo file è di un altro utente, e non puoi scriverci.</translation>
    </message>
    <message>
        <source>It runs as %1.</source>
        <translation>È in esecuzione come %1.</translation>
    </message>
    <message>
        <source>Running programs (%1) use these files as code, and would crash if they were overwritten.</source>
        <translation>Alcuni programmi in esecuzione (%1) usano questi file come codice, e andrebbero in crash se venissero sovrascritti.</translation>
    </message>
    <message>
        <source>Running programs (%1) use this file as code, and would crash if it were overwritten.</source>
        <translation>Alcuni programmi in esecuzione (%1) usano questo file come codice, e andrebbero in crash se venisse sovrascritto.</translation>
    </message>
    <message>
        <source>A running program (%1) uses these files as code, and would crash if they were overwritten.</source>
        <translation>Un programma in esecuzione (%1) usa questi file come codice, e andrebbe in crash se venissero sovrascritti.</translation>
    </message>
    <message>
        <source>A running program (%1) uses this file as code, and would crash if it were overwritten.</source>
        <translation>Un programma in esecuzione (%1) usa questo file come codice, e andrebbe in crash se venisse sovrascritto.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of these files, and the delete needs that name.</source>
        <translation>Nella cartella di questi file c&apos;è un altro file chiamato %1, e l&apos;eliminazione ha bisogno di quel nome.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of this file, and the delete needs that name.</source>
        <translation>Nella cartella di questo file c&apos;è un altro file chiamato %1, e l&apos;eliminazione ha bisogno di quel nome.</translation>
    </message>
    <message>
        <source>The delete cannot succeed.</source>
        <translation>L&apos;eliminazione non può riuscire.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Il file immagine che contiene il file system di questi file (%1) si trova su un file system (%2) che scrive i dati nuovi in posizioni nuove: il vecchio contenuto resterà sul disco.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Il file immagine che contiene il file system di questo file (%1) si trova su un file system (%2) che scrive i dati nuovi in posizioni nuove: il vecchio contenuto resterà sul disco.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>Il file immagine che contiene il file system di questi file (%1) si trova su un mount a unione (%2): uno strato inferiore può conservarne una propria copia, che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>Il file immagine che contiene il file system di questo file (%1) si trova su un mount a unione (%2): uno strato inferiore può conservarne una propria copia, che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Il file immagine che contiene il file system di questi file (%1) si trova su un file system in spazio utente (%2): il programma che lo gestisce decide dove vanno i dati, e può conservarne copie.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Il file immagine che contiene il file system di questo file (%1) si trova su un file system in spazio utente (%2): il programma che lo gestisce decide dove vanno i dati, e può conservarne copie.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Il file immagine che contiene il file system di questi file (%1) si trova su un file system di rete (%2): il server può conservare copie che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Il file immagine che contiene il file system di questo file (%1) si trova su un file system di rete (%2): il server può conservare copie che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>Il file immagine che contiene il file system di questi file (%1) è tenuto in memoria (%2): il vecchio contenuto può restare nella memoria liberata o nello swap.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>Il file immagine che contiene il file system di questo file (%1) è tenuto in memoria (%2): il vecchio contenuto può restare nella memoria liberata o nello swap.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds these files&apos; file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alcuni blocchi del file immagine che contiene il file system di questi file (%1) sono condivisi con un altro file (una copia o una deduplicazione): la sovrascrittura non raggiunge i blocchi condivisi, che conservano il vecchio contenuto.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds this file&apos;s file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alcuni blocchi del file immagine che contiene il file system di questo file (%1) sono condivisi con un altro file (una copia o una deduplicazione): la sovrascrittura non raggiunge i blocchi condivisi, che conservano il vecchio contenuto.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Il file immagine che contiene il file system di questi file (%1) si trova su un file system (%2) che scrive i dati dei file anche nel suo journal: copie del vecchio contenuto possono restare lì.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Il file immagine che contiene il file system di questo file (%1) si trova su un file system (%2) che scrive i dati dei file anche nel suo journal: copie del vecchio contenuto possono restare lì.</translation>
    </message>
    <message>
        <source>This file system (%1) writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Questo file system (%1) scrive i dati nuovi in posizioni nuove: il vecchio contenuto resterà sul disco.</translation>
    </message>
    <message>
        <source>These files are on a union mount (%1): a lower layer may keep its own copy of each file, which the overwrite cannot reach.</source>
        <translation>Questi file si trovano su un mount a unione (%1): uno strato inferiore può conservare una propria copia di ciascun file, che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>This file is on a union mount (%1): a lower layer may keep its own copy of the file, which the overwrite cannot reach.</source>
        <translation>Questo file si trova su un mount a unione (%1): uno strato inferiore può conservare una propria copia del file, che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>These files are on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Questi file si trovano su un file system in spazio utente (%1): il programma che lo gestisce decide dove vanno i dati, e può conservarne copie.</translation>
    </message>
    <message>
        <source>This file is on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Questo file si trova su un file system in spazio utente (%1): il programma che lo gestisce decide dove vanno i dati, e può conservarne copie.</translation>
    </message>
    <message>
        <source>These files are on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Questi file si trovano su un file system di rete (%1): il server può conservare copie che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>This file is on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Questo file si trova su un file system di rete (%1): il server può conservare copie che la sovrascrittura non raggiunge.</translation>
    </message>
    <message>
        <source>These files are held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Questi file sono tenuti in memoria (ramfs): la memoria liberata conserva il vecchio contenuto finché non viene riutilizzata.</translation>
    </message>
    <message>
        <source>This file is held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Questo file è tenuto in memoria (ramfs): la memoria liberata conserva il vecchio contenuto finché non viene riutilizzata.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1): parts of them may have been written to swap, where the old contents stay.</source>
        <translation>Questi file sono tenuti in memoria (%1): parti di essi possono essere state scritte nello swap, dove il vecchio contenuto resta.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1): parts of it may have been written to swap, where the old contents stay.</source>
        <translation>Questo file è tenuto in memoria (%1): parti di esso possono essere state scritte nello swap, dove il vecchio contenuto resta.</translation>
    </message>
    <message>
        <source>This file system (%1) also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Questo file system (%1) scrive i dati dei file anche nel suo journal: copie del vecchio contenuto possono restare lì.</translation>
    </message>
    <message>
        <source>These files have other names: their contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Questi file hanno altri nomi: il loro contenuto viene distrutto anche lì, e quei nomi restano come file vuoti.</translation>
    </message>
    <message>
        <source>This file has 1 other name: its contents are destroyed there too, and that name is left as an empty file.</source>
        <translation>Questo file ha 1 altro nome: il suo contenuto viene distrutto anche lì, e quel nome resta come file vuoto.</translation>
    </message>
    <message>
        <source>This file has %1 other names: its contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Questo file ha altri %1 nomi: il suo contenuto viene distrutto anche lì, e quei nomi restano come file vuoti.</translation>
    </message>
    <message>
        <source>The other name in this directory is %1.</source>
        <translation>L&apos;altro nome in questa cartella è %1.</translation>
    </message>
    <message>
        <source>The other names in this directory: %1.</source>
        <translation>Gli altri nomi in questa cartella: %1.</translation>
    </message>
    <message>
        <source>Some of these files&apos; blocks are shared with other files (copies or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alcuni blocchi di questi file sono condivisi con altri file (copie o deduplicazione): la sovrascrittura non raggiunge i blocchi condivisi, che conservano il vecchio contenuto.</translation>
    </message>
    <message>
        <source>Some of this file&apos;s blocks are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alcuni blocchi di questo file sono condivisi con un altro file (una copia o una deduplicazione): la sovrascrittura non raggiunge i blocchi condivisi, che conservano il vecchio contenuto.</translation>
    </message>
    <message>
        <source>These files are on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Questi file si trovano su un&apos;unità a stato solido (%1): può conservare il vecchio contenuto in celle non più in uso.</translation>
    </message>
    <message>
        <source>This file is on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Questo file si trova su un&apos;unità a stato solido (%1): può conservare il vecchio contenuto in celle non più in uso.</translation>
    </message>
    <message>
        <source>These files are on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Questi file si trovano su unità a stato solido (%1): possono conservare il vecchio contenuto in celle non più in uso.</translation>
    </message>
    <message>
        <source>This file is on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Questo file si trova su unità a stato solido (%1): possono conservare il vecchio contenuto in celle non più in uso.</translation>
    </message>
    <message>
        <source>Another program has these files open: it may keep the old contents or write them back.</source>
        <translation>Un altro programma ha aperto questi file: può conservare il vecchio contenuto o riscriverlo.</translation>
    </message>
    <message>
        <source>Another program has this file open: it may keep the old contents or write them back.</source>
        <translation>Un altro programma ha aperto questo file: può conservare il vecchio contenuto o riscriverlo.</translation>
    </message>
    <message>
        <source>These files have extended attributes (%1): they are not overwritten.</source>
        <translation>Questi file hanno attributi estesi (%1): non vengono sovrascritti.</translation>
    </message>
    <message>
        <source>This file has extended attributes (%1): they are not overwritten.</source>
        <translation>Questo file ha attributi estesi (%1): non vengono sovrascritti.</translation>
    </message>
    <message>
        <source>not a regular file but a directory</source>
        <translation>non è un file normale ma una cartella</translation>
    </message>
    <message>
        <source>not a regular file but a symbolic link</source>
        <translation>non è un file normale ma un collegamento simbolico</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>non è un file normale ma un dispositivo</translation>
    </message>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>non è un file normale ma una FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>non è un file normale ma un socket</translation>
    </message>
    <message>
        <source>not a regular file but of an unknown type</source>
        <translation>non è un file normale ma di un tipo sconosciuto</translation>
    </message>
    <message>
        <source> (%1 of %2 files: %3)</source>
        <translation> (%1 di %2 file: %3)</translation>
    </message>
    <message>
        <source>These files are so small that their file system (%1) keeps them among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Questi file sono così piccoli che il loro file system (%1) li conserva tra i propri dati interni: lì la sovrascrittura non può essere verificata, e copie dei vecchi contenuti possono restare nel suo journal.</translation>
    </message>
    <message>
        <source>This file is so small that its file system (%1) keeps it among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Questo file è così piccolo che il suo file system (%1) lo conserva tra i propri dati interni: lì la sovrascrittura non può essere verificata, e copie dei vecchi contenuti possono restare nel suo journal.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>Il file immagine che contiene il file system di questi file (%1) è in memoria (%2) e nessuno swap è attivo: i vecchi contenuti possono restare nella memoria liberata.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>Il file immagine che contiene il file system di questo file (%1) è in memoria (%2) e nessuno swap è attivo: il vecchio contenuto può restare nella memoria liberata.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Questi file sono in memoria (%1) e nessuno swap è attivo: la memoria liberata conserva i vecchi contenuti finché non viene riutilizzata.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Questo file è in memoria (%1) e nessuno swap è attivo: la memoria liberata conserva il vecchio contenuto finché non viene riutilizzata.</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n verificato sul dispositivo</numerusform>
            <numerusform>%n verificati sul dispositivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n spostato</numerusform>
            <numerusform>%n spostati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n non sovrascritto</numerusform>
            <numerusform>%n non sovrascritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unverifiable</source>
        <translation>
            <numerusform>%n non verificabile</numerusform>
            <numerusform>%n non verificabili</numerusform>
        </translation>
    </message>
    <message>
        <source>file %1 of %2, %3 of %4</source>
        <extracomment>A progress line: &quot;file 2 of 3, 1.5 GiB of 3 GiB&quot;; the rate and time left may follow.</extracomment>
        <translation>file %1 di %2, %3 di %4</translation>
    </message>
    <message>
        <source>Deleted %1, %2</source>
        <extracomment>%1 is &quot;1 file&quot; or &quot;3 files&quot;, %2 their size.</extracomment>
        <translation>Eliminati: %1, %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n riletto</numerusform>
            <numerusform>%n riletti</numerusform>
        </translation>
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
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>; altri %n non si sono potuti verificare</numerusform>
            <numerusform>; altri %n non si sono potuti verificare</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was deleted, but its file system writes anew instead of in place: its old contents may remain in the file system&apos;s free space.</source>
        <translation>%1 è stato eliminato, ma il suo file system scrive altrove invece che sul posto: il vecchio contenuto può restare nello spazio libero del file system.</translation>
    </message>
    <message>
        <source>the disk is an image file read through the system&apos;s cache, and the image could not be read past it</source>
        <translation>il disco è un file immagine letto attraverso la cache del sistema, e l&apos;immagine non si è potuta leggere aggirando la cache</translation>
    </message>
    <message>
        <source>the file system encrypts it, so it was read back through the file, not from the device</source>
        <translation>il file system lo cifra, quindi è stato riletto attraverso il file, non dal dispositivo</translation>
    </message>
    <message>
        <source>the file system journals the file&apos;s data, so reading it back shows the system&apos;s cache, not the disk</source>
        <translation>il file system registra nel journal i dati del file: la rilettura mostra la cache del sistema, non il disco</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>the strip&apos;s summary of a run the user stopped</comment>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <comment>the strip&apos;s summary of a run whose process ended early</comment>
        <translation>Interrotto</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n eliminato</numerusform>
            <numerusform>%n eliminati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n verificato</numerusform>
            <numerusform>%n verificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n riletto</numerusform>
            <numerusform>%n riletti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n spostato</numerusform>
            <numerusform>%n spostati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n non sovrascritto</numerusform>
            <numerusform>%n non sovrascritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the strip&apos;s summary: files left as they were</comment>
        <translation>
            <numerusform>%n lasciato</numerusform>
            <numerusform>%n lasciati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: verified on the device</source>
        <translation>%1: verificato sul dispositivo</translation>
    </message>
    <message>
        <source>%1: read back from the drive, which holds the overwrite where the file&apos;s blocks are</source>
        <translation>%1: riletto dall&apos;unità, che contiene la sovrascrittura dove sono i blocchi del file</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name and what its verdict leaves</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files selected</source>
        <translation>
            <numerusform>%1 di %n file selezionato</numerusform>
            <numerusform>%1 di %n file selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were deleted.</source>
        <translation>
            <numerusform>%n file è stato eliminato.</numerusform>
            <numerusform>Tutti i %n file sono stati eliminati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the old contents may still be on the disk</source>
        <translation>
            <numerusform>Per %n di essi il vecchio contenuto può essere ancora sul disco</numerusform>
            <numerusform>Per %n di essi il vecchio contenuto può essere ancora sul disco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the overwrite could not be verified</source>
        <translation>
            <numerusform>Per %n di essi non è stato possibile verificare la sovrascrittura</numerusform>
            <numerusform>Per %n di essi non è stato possibile verificare la sovrascrittura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the file system writes anew instead of in place: their old contents may remain in the file system&apos;s free space.</source>
        <translation>
            <numerusform>Per %n di essi il file system scrive altrove invece che sul posto: il loro vecchio contenuto può restare nello spazio libero del file system.</numerusform>
            <numerusform>Per %n di essi il file system scrive altrove invece che sul posto: il loro vecchio contenuto può restare nello spazio libero del file system.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wipe Free Space overwrites what is left in the free blocks of the file system that holds %1.</source>
        <translation>«Cancella spazio libero» sovrascrive ciò che resta nei blocchi liberi del file system che contiene %1.</translation>
    </message>
    <message>
        <source>%1: it was empty by its turn (another of its names may have been deleted first), so there was nothing to overwrite or read back.</source>
        <translation>%1: era vuoto al suo turno (forse un altro dei suoi nomi è stato eliminato prima), quindi non c&apos;era nulla da sovrascrivere né da rileggere.</translation>
    </message>
</context>
<context>
    <name>tarnex::DirectoryListBox</name>
    <message>
        <source>Folder above the open one</source>
        <translation>Cartella sopra quella aperta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Cartella aperta</translation>
    </message>
    <message>
        <source>Folder in the open one</source>
        <translation>Cartella in quella aperta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
</context>
<context>
    <name>tarnex::FileListBox</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
</context>
<context>
    <name>tarnex::FreeSpaceWindow</name>
    <message>
        <source>Cannot wipe the free space of %1:</source>
        <translation>Impossibile cancellare lo spazio libero di %1:</translation>
    </message>
    <message>
        <source>Overwriting the free space of %1…</source>
        <translation>Sovrascrittura dello spazio libero di %1…</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Fermato: sono stati sovrascritti %1 di spazio libero; i file di riempimento sono stati rimossi.</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space</source>
        <translation>Cancella spazio &amp;libero</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The buttons of Wipe Free Space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Overwriting the journal of %1…</source>
        <translation>Sovrascrittura del journal di %1…</translation>
    </message>
    <message>
        <source>journal: the pass failed: %1</source>
        <translation>journal: il passaggio non è riuscito: %1</translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Si possono distruggere solo i file di questo computer; non aperti:</translation>
    </message>
    <message>
        <source>Wipe Free Space…</source>
        <translation>Cancella spazio libero…</translation>
    </message>
    <message>
        <source>Empty the Trash securely…</source>
        <translation>Svuota il cestino in modo sicuro…</translation>
    </message>
    <message>
        <source>%1: Not listed, so not selected</source>
        <translation>%1: non elencato, quindi non selezionato</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Save Certificate</source>
        <translation>Salva certificato</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;Web page (*.html)</source>
        <translation>Documento PDF (*.pdf);;Pagina web (*.html)</translation>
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
    <message>
        <source>Error</source>
        <comment>what the icon of an error box shows</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Stop &amp;Now</source>
        <extracomment>The buttons of the question of a stop: their &amp; letters must differ.</extracomment>
        <translation>&amp;Ferma ora</translation>
    </message>
    <message>
        <source>&amp;After This File</source>
        <translation>&amp;Dopo questo file</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space…</source>
        <extracomment>The buttons of the offer to wipe the free space: their &amp; letters must differ.</extracomment>
        <translation>Cancella spazio &amp;libero…</translation>
    </message>
    <message>
        <source>Not &amp;Now</source>
        <translation>Non &amp;adesso</translation>
    </message>
    <message>
        <source>&amp;Save Certificate…</source>
        <extracomment>Beside OK in the outcome of a run: its &amp; letter must differ from every other button&apos;s.</extracomment>
        <translation>Sal&amp;va certificato…</translation>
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
    <message>
        <source>All %1 files: %2 of %3</source>
        <translation>Tutti i %1 file: %2 di %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arresto in corso…</translation>
    </message>
    <message>
        <source>Stopping after this file…</source>
        <translation>Arresto dopo questo file…</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (file %2 di %3)</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file being overwritten stays in its directory as &quot;~&quot;, partly overwritten.
After This File: stop once this file is deleted.
Continue: go on with every file.</source>
        <translation>Fermare subito?

Ferma ora: il file in sovrascrittura resta nella sua cartella come «~», sovrascritto in parte.
Dopo questo file: ferma quando questo file è eliminato.
Continua: prosegui con tutti i file.</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file stays in its directory as &quot;~&quot;, partly overwritten.
Continue: go on until it is deleted.</source>
        <translation>Fermare subito?

Ferma ora: il file resta nella sua cartella come «~», sovrascritto in parte.
Continua: prosegui finché non è eliminato.</translation>
    </message>
</context>
</TS>
