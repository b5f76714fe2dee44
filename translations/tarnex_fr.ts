<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Tarnex logo</source>
        <translation>Logo de Tarnex</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informations&#xa0;:</translation>
    </message>
    <message>
        <source>Author: A. N. Example</source>
        <extracomment>The name stays as it is.</extracomment>
        <translation>Auteur&#xa0;: A. N. Example</translation>
    </message>
    <message>
        <source>Tel. 555-0100</source>
        <extracomment>The number stays as it is.</extracomment>
        <translation>Tél. 555-0100</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>kind unknown</source>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>rotational</source>
        <translation>rotatif</translation>
    </message>
    <message>
        <source>solid-state</source>
        <translation>à semi-conducteurs</translation>
    </message>
    <message>
        <source>Disk: %1, serial %2, %3 (%4). File system: %5 at %6.</source>
        <translation>Disque&#xa0;: %1, numéro de série %2, %3 (%4). Système de fichiers&#xa0;: %5 sur %6.</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was verified on the device</source>
        <translation>Supprimé&#xa0;; l’écrasement a été vérifié sur le périphérique</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was read back through the file</source>
        <translation>Supprimé&#xa0;; l’écrasement a été relu à travers le fichier</translation>
    </message>
    <message>
        <source>Deleted; the overwrite went to other blocks: the old contents may remain in free blocks</source>
        <translation>Supprimé&#xa0;; l’écrasement est allé dans d’autres blocs&#xa0;: l’ancien contenu peut rester dans des blocs libres</translation>
    </message>
    <message>
        <source>Deleted; some of the old blocks do not hold the pattern</source>
        <translation>Supprimé&#xa0;; certains des anciens blocs ne contiennent pas le motif</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Non supprimé</translation>
    </message>
    <message>
        <source>Deleted; the overwrite could not be verified</source>
        <translation>Supprimé&#xa0;; l’écrasement n’a pas pu être vérifié</translation>
    </message>
    <message>
        <source>the files of a folder</source>
        <translation>les fichiers d’un dossier</translation>
    </message>
    <message>
        <source>the files of the Trash</source>
        <translation>les fichiers de la Corbeille</translation>
    </message>
    <message>
        <source>the free space of a file system</source>
        <translation>l’espace libre d’un système de fichiers</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>The free space of the file system was filled with files of a generated pattern, flushed to the device, and the files were removed. What the fill could not reach is given below with the figures.</source>
        <translation>L’espace libre du système de fichiers a été rempli de fichiers d’un motif généré, écrit sur le périphérique, puis les fichiers ont été retirés. Ce que le remplissage n’a pas pu atteindre figure ci-dessous avec les chiffres.</translation>
    </message>
    <message>
        <source>every overwritten block was read back</source>
        <translation>chaque bloc écrasé a été relu</translation>
    </message>
    <message>
        <source>nothing was read back; only the block maps before and after the overwrite were compared</source>
        <translation>rien n’a été relu&#xa0;; seules les cartes de blocs d’avant et d’après l’écrasement ont été comparées</translation>
    </message>
    <message>
        <source>samples of the overwritten blocks were read back, spread over the whole file; a block not read is not proven</source>
        <translation>des échantillons des blocs écrasés, répartis sur tout le fichier, ont été relus&#xa0;; un bloc non lu n’est pas prouvé</translation>
    </message>
    <message>
        <source>Each file was renamed to throwaway names, its data blocks were overwritten once, in place, with a generated pattern, and flushed to the device. Then the overwrite was verified (mode: %1): %2. Then the file was cut to zero length and its name erased. Where a step was not done, the file&apos;s line says so.</source>
        <translation>Chaque fichier a été renommé en noms jetables, ses blocs de données ont été écrasés une fois, sur place, avec un motif généré, et écrits sur le périphérique. Puis l’écrasement a été vérifié (mode&#xa0;: %1)&#xa0;: %2. Puis le fichier a été ramené à une longueur nulle et son nom effacé. Là où une étape n’a pas été faite, la ligne du fichier le dit.</translation>
    </message>
    <message>
        <source>Spare cells of solid-state drives: such a drive writes an overwrite to cells of its own choosing, and older copies in its spare cells are out of reach of any overwrite and of this verification. (Stated for every disk that is solid-state or whose kind is unknown.)</source>
        <translation>Cellules de réserve des disques à semi-conducteurs&#xa0;: un tel disque écrit un écrasement dans des cellules de son choix, et les copies plus anciennes dans ses cellules de réserve sont hors de portée de tout écrasement et de cette vérification. (Indiqué pour chaque disque à semi-conducteurs ou de type inconnu.)</translation>
    </message>
    <message>
        <source>Remapped sectors and the disk&apos;s own caches: what a disk has moved away from its bad sectors is beyond what any program can write or read.</source>
        <translation>Secteurs réalloués et caches propres au disque&#xa0;: ce qu’un disque a déplacé hors de ses secteurs défectueux échappe à tout programme, en écriture comme en lecture.</translation>
    </message>
    <message>
        <source>Journal copies: the file system keeps a journal, which may hold copies of data or names written earlier; the overwrite does not reach it.</source>
        <translation>Copies dans le journal&#xa0;: le système de fichiers tient un journal, qui peut garder des copies de données ou de noms écrits auparavant&#xa0;; l’écrasement ne l’atteint pas.</translation>
    </message>
    <message>
        <source>Copy-on-write: the file system writes changes to new blocks, so the old blocks may remain until they are reused.</source>
        <translation>Copie sur écriture&#xa0;: le système de fichiers écrit les modifications dans de nouveaux blocs, donc les anciens blocs peuvent rester jusqu’à leur réutilisation.</translation>
    </message>
    <message>
        <source>Snapshots: a snapshot of the file system or of the storage under it (a volume, a virtual machine&apos;s disk) taken before the run keeps the old contents.</source>
        <translation>Instantanés&#xa0;: un instantané du système de fichiers ou du stockage en dessous (un volume, le disque d’une machine virtuelle) pris avant l’exécution garde l’ancien contenu.</translation>
    </message>
    <message>
        <source>Shared blocks: blocks a file shared with other files stay with those files.</source>
        <translation>Blocs partagés&#xa0;: les blocs qu’un fichier partageait avec d’autres fichiers restent à ces fichiers.</translation>
    </message>
    <message>
        <source>Storage out of reach: a network, user-space, union or memory file system decides itself where data goes; nothing on it was proven on a device.</source>
        <translation>Stockage hors de portée&#xa0;: un système de fichiers réseau, en espace utilisateur, d’union ou en mémoire décide lui-même où vont les données&#xa0;; rien n’y a été prouvé sur un périphérique.</translation>
    </message>
    <message>
        <source>Other names: a file had other names, which were not deleted.</source>
        <translation>Autres noms&#xa0;: un fichier avait d’autres noms, qui n’ont pas été supprimés.</translation>
    </message>
    <message>
        <source>Space in use: the files that exist, and the free space the fill could not take (given above), were not overwritten; nor were copies of deleted files kept elsewhere (backups, other disks).</source>
        <translation>Espace occupé&#xa0;: les fichiers existants et l’espace libre que le remplissage n’a pas pu prendre (indiqué plus haut) n’ont pas été écrasés&#xa0;; pas plus que les copies de fichiers supprimés gardées ailleurs (sauvegardes, autres disques).</translation>
    </message>
    <message>
        <source>Other copies of a file: backups, copies that programs made (saved versions, caches, thumbnails, swap) and files with the same contents are not among the files listed.</source>
        <translation>Autres copies d’un fichier&#xa0;: les sauvegardes, les copies faites par des programmes (versions enregistrées, caches, vignettes, swap) et les fichiers de même contenu ne font pas partie des fichiers listés.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) may have their old contents left on the disk, as their verdicts say.</source>
        <translation>
            <numerusform>%n fichier peut avoir son ancien contenu sur le disque, comme le dit son verdict.</numerusform>
            <numerusform>%n fichiers peuvent avoir leur ancien contenu sur le disque, comme le disent leurs verdicts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be verified: nothing is proven of where their old contents went.</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être vérifié&#xa0;: rien ne prouve où est allé son ancien contenu.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être vérifiés&#xa0;: rien ne prouve où est allé leur ancien contenu.</numerusform>
        </translation>
    </message>
    <message>
        <source>checked on the device</source>
        <translation>vérifié sur le périphérique</translation>
    </message>
    <message>
        <source>checked through the file, past the cache</source>
        <translation>vérifié à travers le fichier, sans le cache</translation>
    </message>
    <message>
        <source>checked by the block maps only</source>
        <translation>vérifié par les cartes de blocs seulement</translation>
    </message>
    <message>
        <source>nothing could be checked</source>
        <translation>rien n’a pu être vérifié</translation>
    </message>
    <message>
        <source>not overwritten: %1</source>
        <translation>non écrasé&#xa0;: %1</translation>
    </message>
    <message>
        <source>left as: %1</source>
        <translation>laissé en l’état&#xa0;: %1</translation>
    </message>
    <message>
        <source>done: filled and given back</source>
        <translation>terminé&#xa0;: rempli et rendu</translation>
    </message>
    <message>
        <source>stopped by the user; the fill files are gone</source>
        <translation>arrêté par l’utilisateur&#xa0;; les fichiers de remplissage ont disparu</translation>
    </message>
    <message>
        <source>refused: nothing was written</source>
        <translation>refusé&#xa0;: rien n’a été écrit</translation>
    </message>
    <message>
        <source>declined: nothing was written</source>
        <translation>décliné&#xa0;: rien n’a été écrit</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Free before</source>
        <translation>Libre avant</translation>
    </message>
    <message>
        <source>Overwritten and flushed</source>
        <translation>Écrasé et écrit</translation>
    </message>
    <message>
        <source>Free when full, not reached</source>
        <translation>Libre une fois plein, non atteint</translation>
    </message>
    <message>
        <source>Of that, the superuser&apos;s reserve</source>
        <translation>Dont la réserve du superutilisateur</translation>
    </message>
    <message>
        <source>Free after</source>
        <translation>Libre après</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Size of the files</source>
        <translation>Taille des fichiers</translation>
    </message>
    <message>
        <source>Bytes checked</source>
        <translation>Octets vérifiés</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>L’exécution</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>What was deleted</source>
        <translation>Ce qui a été supprimé</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Exécuté par</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (identifiant d’utilisateur %2)</translation>
    </message>
    <message>
        <source>On the host</source>
        <translation>Sur l’hôte</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Le rapport</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>%1 is there, but is no good signature of this report</source>
        <translation>%1 est là, mais n’est pas une signature valide de ce rapport</translation>
    </message>
    <message>
        <source>signed with the %1 key, in %2</source>
        <translation>signé avec la clé %1, dans %2</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>non signé</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>To check it</source>
        <translation>Pour le vérifier</translation>
    </message>
    <message>
        <source>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</source>
        <translation>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</translation>
    </message>
    <message>
        <source>The files</source>
        <translation>Les fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Certificate of deletion</source>
        <translation>Certificat de suppression</translation>
    </message>
    <message>
        <source>What Tarnex did and what its verification proved, as its report records it. It claims compliance with no standard.</source>
        <translation>Ce que Tarnex a fait et ce que sa vérification a prouvé, tel que son rapport l’enregistre. Il ne revendique la conformité à aucune norme.</translation>
    </message>
    <message>
        <source>The free space</source>
        <translation>L’espace libre</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>What this does not reach</source>
        <translation>Ce que cela n’atteint pas</translation>
    </message>
    <message>
        <source>tarnex: %1 is not whole, so no certificate was written: %2</source>
        <translation>tarnex&#xa0;: %1 n’est pas intact, aucun certificat n’a donc été écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>tarnex: cannot write the certificate %1: %2</source>
        <translation>tarnex&#xa0;: impossible d’écrire le certificat %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <translation>Impossible d’écrire le rapport %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>Indiquer pour chaque fichier ce qu&apos;une suppression sécurisée ne pourrait pas atteindre, puis quitter (0&#xa0;: rien trouvé, 1&#xa0;: quelque chose trouvé, 2&#xa0;: un fichier n&apos;a pas pu être examiné).</translation>
    </message>
    <message>
        <source>tarnex: %1 needs at least one PATH</source>
        <translation>tarnex&#xa0;: %1 nécessite au moins un PATH</translation>
    </message>
    <message>
        <source>This is what an interrupted delete left, partly overwritten; &quot;tarnex --resume&quot; finishes that delete from where it stopped.</source>
        <translation>Ceci est ce qu&apos;une suppression interrompue a laissé, en partie écrasé ; &quot;tarnex --resume&quot; termine cette suppression là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>This name is the one a delete gives a file on its way out: it may be what an interrupted delete left, partly overwritten, of which no record is kept; deleting it (&quot;tarnex --delete&quot;) finishes that delete.</source>
        <translation>Ce nom est celui qu&apos;une suppression donne à un fichier sur le départ : ce peut être ce qu&apos;une suppression interrompue a laissé, en partie écrasé, dont aucun enregistrement n&apos;est gardé ; le supprimer (&quot;tarnex --delete&quot;) termine cette suppression.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Un fichier à sélectionner, ou un dossier à ouvrir. Plusieurs fichiers d&apos;un même dossier sont sélectionnés ensemble.</translation>
    </message>
    <message>
        <source>Overwrite the free space of the file system that holds DIR, the one PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask).</source>
        <translation>Écraser l&apos;espace libre du système de fichiers qui contient DIR, l&apos;unique PATH, puis quitter (0&#xa0;: terminé, 1&#xa0;: échec ou arrêt, 2&#xa0;: impossible de demander).</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it.</source>
        <translation>Supprime des fichiers de sorte que leur contenu et leur nom soient difficiles à récupérer.
Rien n&apos;est supprimé avant que vous ne le confirmiez.</translation>
    </message>
    <message>
        <source>Delete the given files without a window, after one question on the terminal. Exit code 0 when every file was deleted, 1 when any was not, 2 for a usage error.</source>
        <translation>Supprimer les fichiers donnés sans fenêtre, après une question dans le terminal. Code de sortie 0 quand chaque fichier a été supprimé, 1 quand l&apos;un ne l&apos;a pas été, 2 pour une erreur d&apos;utilisation.</translation>
    </message>
    <message>
        <source>With --delete or --wipe-free-space: go ahead without asking; needed where there is no terminal to ask on.</source>
        <translation>Avec --delete ou --wipe-free-space&#xa0;: continuer sans demander&#xa0;; nécessaire là où aucun terminal ne permet de demander.</translation>
    </message>
    <message>
        <source>With --delete: one line for each file deleted.</source>
        <translation>Avec --delete&#xa0;: une ligne par fichier supprimé.</translation>
    </message>
    <message>
        <source>--delete cannot be given with --check or --wipe-free-space</source>
        <translation>--delete ne peut pas être donné avec --check ou --wipe-free-space</translation>
    </message>
    <message>
        <source>--verbose goes with --delete</source>
        <translation>--verbose va avec --delete</translation>
    </message>
    <message>
        <source>--yes goes with --delete or --wipe-free-space</source>
        <translation>--yes va avec --delete ou --wipe-free-space</translation>
    </message>
    <message>
        <source>--delete needs at least one file</source>
        <translation>--delete nécessite au moins un fichier</translation>
    </message>
    <message>
        <source>With --delete: delete folders and everything in them.</source>
        <translation>Avec --delete&#xa0;: supprimer des dossiers et tout leur contenu.</translation>
    </message>
    <message>
        <source>With --delete: empty the Trash securely, with the trash folders of other mounted file systems that are yours.</source>
        <translation>Avec --delete&#xa0;: vider la corbeille de façon sûre, avec les dossiers de corbeille des autres systèmes de fichiers montés qui sont à vous.</translation>
    </message>
    <message>
        <source>With --delete: how much of each overwrite is read back: sample (the default), full, or none (the block maps are still compared).</source>
        <translation>Avec --delete&#xa0;: quelle part de chaque écrasement est relue&#xa0;: sample (par défaut), full, ou none (les cartes de blocs sont tout de même comparées).</translation>
    </message>
    <message>
        <source>--%1 goes with --delete</source>
        <translation>--%1 va avec --delete</translation>
    </message>
    <message>
        <source>--verify goes with --delete</source>
        <translation>--verify va avec --delete</translation>
    </message>
    <message>
        <source>--report needs --delete or --wipe-free-space</source>
        <translation>--report nécessite --delete ou --wipe-free-space</translation>
    </message>
    <message>
        <source>--verify is sample, full or none, not &apos;%1&apos;</source>
        <translation>--verify vaut sample, full ou none, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--report needs a FILE, or - for standard output</source>
        <translation>--report nécessite un FILE, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Finish, without a window, every delete that was interrupted (by a kill, a crash or a power cut) and is kept in the journal of deletes under way. One line for each. Exit code 0 when all were finished.</source>
        <translation>Terminer, sans fenêtre, chaque suppression interrompue (par un kill, un plantage ou une coupure de courant) et conservée dans le journal des suppressions en cours. Une ligne pour chacune. Code de sortie 0 quand toutes ont été terminées.</translation>
    </message>
    <message>
        <source>--resume takes no files and no other mode</source>
        <translation>--resume ne prend ni fichiers ni autre mode</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>With --delete: write one JSON object per file to FILE, or to standard output when FILE is -; with --wipe-free-space, one of its outcome.</source>
        <translation>Avec --delete&#xa0;: écrire un objet JSON par fichier dans FILE, ou sur la sortie standard si FILE vaut -&#xa0;; avec --wipe-free-space, un objet de son résultat.</translation>
    </message>
    <message>
        <source>Open the window on the parent of DIR and ask at once about deleting DIR with everything in it, as the file managers&apos; &quot;Shred Folder with Tarnex&quot; does.</source>
        <translation>Ouvrir la fenêtre sur le dossier parent de DIR et demander aussitôt s&apos;il faut supprimer DIR avec tout son contenu, comme le fait «&#xa0;Broyer le dossier avec Tarnex&#xa0;» des gestionnaires de fichiers.</translation>
    </message>
    <message>
        <source>--wipe-free-space cannot be given with --check</source>
        <translation>--wipe-free-space ne peut pas être donné avec --check</translation>
    </message>
    <message>
        <source>--wipe-free-space needs one directory</source>
        <translation>--wipe-free-space nécessite un seul dossier</translation>
    </message>
    <message>
        <source>With --delete --trash: only what has been in the Trash longer than DAYS days, by the date the Trash keeps for each; what has no readable date stays.</source>
        <translation>Avec --delete --trash : seulement ce qui est dans la corbeille depuis plus de DAYS jours, selon la date que la corbeille garde pour chaque élément ; ce qui n&apos;a pas de date lisible reste.</translation>
    </message>
    <message>
        <source>With --older-than: a run of the timer: the report goes to a new file in the reports folder beside the journal, where reports older than 90 days are removed, and a desktop notification tells what was destroyed.</source>
        <translation>Avec --older-than : une exécution du minuteur : le rapport va dans un nouveau fichier du dossier des rapports, à côté du journal, où les rapports de plus de 90 jours sont supprimés, et une notification du bureau dit ce qui a été détruit.</translation>
    </message>
    <message>
        <source>--older-than goes with --delete --trash</source>
        <translation>--older-than va avec --delete --trash</translation>
    </message>
    <message>
        <source>--scheduled goes with --older-than</source>
        <translation>--scheduled va avec --older-than</translation>
    </message>
    <message>
        <source>--scheduled writes its own report; leave out --report</source>
        <translation>--scheduled écrit son propre rapport ; retirez --report</translation>
    </message>
    <message>
        <source>--older-than is a number of days up to 36500, not &apos;%1&apos;</source>
        <translation>--older-than est un nombre de jours jusqu&apos;à 36500, pas « %1 »</translation>
    </message>
    <message>
        <source>With --report=FILE: sign the report, once it is closed, with the OpenSSH key KEY into FILE.sig (ssh-keygen -Y sign).</source>
        <translation>Avec --report=FILE&#xa0;: signer le rapport, une fois clos, avec la clé OpenSSH KEY dans FILE.sig (ssh-keygen -Y sign).</translation>
    </message>
    <message>
        <source>Say whether REPORT is whole as it was written, naming the first line that was changed, removed or moved, and, when it is signed, with which key. Exit code 0 when it is whole (and with --signer, signed by one of them), 1 when not.</source>
        <translation>Dire si REPORT est intact tel qu’il a été écrit, en nommant la première ligne modifiée, retirée ou déplacée, et, s’il est signé, avec quelle clé. Code de sortie 0 s’il est intact (et avec --signer, signé par l’un d’eux), 1 sinon.</translation>
    </message>
    <message>
        <source>With --check-report: the report must be signed by a key of this allowed signers file (as ssh-keygen reads it).</source>
        <translation>Avec --check-report&#xa0;: le rapport doit être signé par une clé de ce fichier de signataires autorisés (tel que ssh-keygen le lit).</translation>
    </message>
    <message>
        <source>Render the whole report REPORT as a certificate of what was done and proven, as HTML on standard output or into the file of -o.</source>
        <translation>Rendre le rapport intact REPORT sous forme de certificat de ce qui a été fait et prouvé, en HTML sur la sortie standard ou dans le fichier de -o.</translation>
    </message>
    <message>
        <source>With --certificate: the file to write, a PDF when its name ends in .pdf, HTML when in .html or .htm.</source>
        <translation>Avec --certificate&#xa0;: le fichier à écrire, un PDF si son nom finit par .pdf, du HTML par .html ou .htm.</translation>
    </message>
    <message>
        <source>--sign needs --report=FILE, a file to sign</source>
        <translation>--sign nécessite --report=FILE, un fichier à signer</translation>
    </message>
    <message>
        <source>--sign needs a KEY</source>
        <translation>--sign nécessite une KEY</translation>
    </message>
    <message>
        <source>--signer goes with --check-report</source>
        <translation>--signer va avec --check-report</translation>
    </message>
    <message>
        <source>-o goes with --certificate</source>
        <translation>-o va avec --certificate</translation>
    </message>
    <message>
        <source>--%1 takes no other mode</source>
        <translation>--%1 n’admet aucun autre mode</translation>
    </message>
    <message>
        <source>--%1 needs one REPORT</source>
        <translation>--%1 nécessite un REPORT</translation>
    </message>
    <message>
        <source>--signer needs an ALLOWED_SIGNERS file</source>
        <translation>--signer nécessite un fichier ALLOWED_SIGNERS</translation>
    </message>
    <message>
        <source>-o names a .pdf or .html file, not &apos;%1&apos;</source>
        <translation>-o désigne un fichier .pdf ou .html, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --delete -r or --trash: then overwrite the journal of each file system the deleted folders were on, which keeps their names; without the free space, which --wipe-free-space overwrites as well.</source>
        <translation>Avec --delete -r ou --trash : écraser ensuite le journal de chaque système de fichiers où se trouvaient les dossiers supprimés, qui garde leurs noms ; sans l’espace libre, que --wipe-free-space écrase aussi.</translation>
    </message>
    <message>
        <source>--clean-journal goes with --delete -r or --trash</source>
        <translation>--clean-journal va avec --delete -r ou --trash</translation>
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
        <translation>Utilisation&#xa0;: %1 [options] [PATH...]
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
        <translation>Avec --delete : n&apos;afficher que les erreurs et la question ; ni progression, ni résumé.</translation>
    </message>
    <message>
        <source>With --delete: change nothing; print what would be deleted, one path a line on standard output, and the findings on standard error. Exit code 0 when nothing stands in the way, 2 when something would be refused.</source>
        <translation>Avec --delete : ne rien changer ; afficher ce qui serait supprimé, un chemin par ligne sur la sortie standard, et les constats sur la sortie d&apos;erreur. Code de sortie 0 quand rien ne s&apos;y oppose, 2 quand quelque chose serait refusé.</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file; with --resume, one per interrupted delete.</source>
        <translation>Avec --check, affiche un objet JSON par fichier ; avec --resume, un par suppression interrompue.</translation>
    </message>
    <message>
        <source>--quiet cannot be given with --verbose</source>
        <translation>--quiet ne peut pas être donné avec --verbose</translation>
    </message>
    <message>
        <source>--dry-run changes nothing; leave out --report, --clean-journal and --scheduled</source>
        <translation>--dry-run ne change rien ; retirez --report, --clean-journal et --scheduled</translation>
    </message>
    <message>
        <source>--json goes with --check or --resume</source>
        <translation>--json va avec --check ou --resume</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete this file? [y/N] </source>
        <translation>Supprimer ce fichier&#xa0;? [y/N] </translation>
    </message>
    <message>
        <source>Delete these %1 files? [y/N] </source>
        <translation>Supprimer ces %1 fichiers&#xa0;? [y/N] </translation>
    </message>
    <message>
        <source>--delete needs at least one file
</source>
        <translation>--delete nécessite au moins un fichier
</translation>
    </message>
    <message>
        <source>not on a terminal, so nothing to confirm with; give --yes to delete without asking
</source>
        <translation>pas de terminal, donc rien pour confirmer&#xa0;; donnez --yes pour supprimer sans demander
</translation>
    </message>
    <message>
        <source>nothing was deleted
</source>
        <translation>rien n&apos;a été supprimé
</translation>
    </message>
    <message>
        <source>: deleted</source>
        <translation>&#xa0;: supprimé</translation>
    </message>
    <message>
        <source> (%1 bytes of the old blocks do not hold the pattern)</source>
        <translation> (%1 octets des anciens blocs ne contiennent pas le motif)</translation>
    </message>
    <message>
        <source>stopping after the file under way
</source>
        <translation>arrêt après le fichier en cours
</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>impossible d&apos;écrire le rapport %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be written completely
</source>
        <translation>le rapport %1 n&apos;a pas pu être écrit entièrement
</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot delete %1: %2
</source>
        <translation>impossible de supprimer %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>The files named above as not deletable are left as they are.
</source>
        <translation>Les fichiers nommés plus haut comme impossibles à supprimer restent tels quels.
</translation>
    </message>
</context>
<context>
    <name>DeleteTexts</name>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It was file %1 of %2</source>
        <translation>C&apos;était le fichier %1 sur %2</translation>
    </message>
    <message>
        <source>; none was deleted before it</source>
        <extracomment>Follows &quot;It was file 3 of 5&quot;.</extracomment>
        <translation>&#xa0;; aucun n&apos;a été supprimé avant lui</translation>
    </message>
    <message>
        <source>; the file before it was deleted</source>
        <translation>&#xa0;; le fichier précédent a été supprimé</translation>
    </message>
    <message>
        <source>; the %1 files before it were deleted</source>
        <translation>&#xa0;; les %1 fichiers précédents ont été supprimés</translation>
    </message>
    <message>
        <source>, the one after it was left alone</source>
        <extracomment>Follows &quot;It was file 3 of 5; the 2 files before it were deleted&quot;.</extracomment>
        <translation>, celui d&apos;après n&apos;a pas été touché</translation>
    </message>
    <message>
        <source>, the %1 after it were left alone</source>
        <translation>, les %1 suivants n&apos;ont pas été touchés</translation>
    </message>
    <message>
        <source>Stopped after the file was deleted.</source>
        <translation>Arrêté après la suppression du fichier.</translation>
    </message>
    <message>
        <source>Stopped before the file was started; it was left as it was.</source>
        <translation>Arrêté avant de commencer le fichier&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2.</source>
        <translation>Arrêté après %1 sur %2.</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Supprimés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not started, left as they were: %1</source>
        <translation>Non commencés, laissés tels quels&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Supprimer.. %1</translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Supprimer.. %1 fichiers</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>environ %1 h %2 min restantes</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.
It is left in its directory as &quot;~&quot;, partly overwritten: %2 of %3 are on the disk. Run &quot;tarnex --resume&quot; or delete &quot;~&quot; to finish it.</source>
        <translation>Arrêté pendant l&apos;écrasement de %1.
Il reste dans son dossier sous le nom «&#xa0;~&#xa0;», en partie écrasé&#xa0;: %2 sur %3 sont sur le disque. Lancez «&#xa0;tarnex --resume&#xa0;» ou supprimez «&#xa0;~&#xa0;» pour terminer.</translation>
    </message>
    <message>
        <source>Could not start the deleting process: %1</source>
        <translation>Impossible de lancer le processus de suppression&#xa0;: %1</translation>
    </message>
    <message>
        <source>(less than 1% sampled)</source>
        <translation>(moins de 1 % échantillonné)</translation>
    </message>
    <message>
        <source>(%1% sampled)</source>
        <extracomment>%1 is a whole number of percent, of the file&apos;s old contents read back.</extracomment>
        <translation>(%1 % échantillonné)</translation>
    </message>
    <message>
        <source>During the delete another program saved a new file under the name %1; the file confirmed was destroyed, and that new file was left as it is.</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Pendant la suppression, un autre programme a enregistré un nouveau fichier sous le nom %1&#xa0;; le fichier confirmé a été détruit, et ce nouveau fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk; &quot;tarnex --wipe-free-space %1&quot; overwrites it there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>Le fichier confirmé est peut-être resté dans l&apos;espace libre de son disque&#xa0;; «&#xa0;tarnex --wipe-free-space %1&#xa0;» l&apos;y écrase.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk. Wipe the free space of %1 now?</source>
        <translation>Le fichier confirmé est peut-être resté dans l&apos;espace libre de son disque. Effacer maintenant l&apos;espace libre de %1&#xa0;?</translation>
    </message>
    <message>
        <source>moved: the file system wrote the overwrite to other blocks, so the old contents stay in blocks it now counts as free; &quot;tarnex --wipe-free-space %1&quot; overwrites them there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>moved : le système de fichiers a écrit l&apos;écrasement dans d&apos;autres blocs, l&apos;ancien contenu reste donc dans des blocs qu&apos;il compte désormais comme libres ; &quot;tarnex --wipe-free-space %1&quot; les écrase là.</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>Aucun fichier n&apos;est sélectionné </translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files</source>
        <translation>%1 fichiers supprimés</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <comment>the file being deleted, its number and how many</comment>
        <translation>%1 (fichier %2 sur %3)</translation>
    </message>
</context>
<context>
    <name>DirectoryReader</name>
    <message>
        <source>The directory holds more names than the list can show</source>
        <translation>Le dossier contient plus de noms que la liste ne peut en afficher</translation>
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
        <translation>Le nom est un dossier&#xa0;; seuls les fichiers ordinaires sont supprimés.</translation>
    </message>
    <message>
        <source>The name is a symbolic link; only plain files are deleted, never through a link.</source>
        <translation>Le nom est un lien symbolique&#xa0;; seuls les fichiers ordinaires sont supprimés, jamais à travers un lien.</translation>
    </message>
    <message>
        <source>The name is a FIFO (a named pipe); only plain files are deleted.</source>
        <translation>Le nom est une FIFO (un tube nommé)&#xa0;; seuls les fichiers ordinaires sont supprimés.</translation>
    </message>
    <message>
        <source>The name is a socket; only plain files are deleted.</source>
        <translation>Le nom est une socket&#xa0;; seuls les fichiers ordinaires sont supprimés.</translation>
    </message>
    <message>
        <source>The name is a device; only plain files are deleted.</source>
        <translation>Le nom est un périphérique&#xa0;; seuls les fichiers ordinaires sont supprimés.</translation>
    </message>
    <message>
        <source>The name is not a plain file; only plain files are deleted.</source>
        <translation>Le nom n&apos;est pas un fichier ordinaire&#xa0;; seuls les fichiers ordinaires sont supprimés.</translation>
    </message>
    <message>
        <source>Another program moved or replaced the file meanwhile.</source>
        <translation>Un autre programme a déplacé ou remplacé le fichier entre-temps.</translation>
    </message>
    <message>
        <source>The disk took no more data.</source>
        <translation>Le disque n&apos;a plus accepté de données.</translation>
    </message>
    <message>
        <source>The path is too long, or does not end in the name of a file.</source>
        <translation>Le chemin est trop long, ou ne se termine pas par le nom d&apos;un fichier.</translation>
    </message>
    <message>
        <source>It happened while the file&apos;s directory was opened.</source>
        <translation>C&apos;est arrivé à l&apos;ouverture du dossier du fichier.</translation>
    </message>
    <message>
        <source>It happened while the file was looked up.</source>
        <translation>C&apos;est arrivé pendant la recherche du fichier.</translation>
    </message>
    <message>
        <source>It happened while the file was opened for writing.</source>
        <translation>C&apos;est arrivé à l&apos;ouverture du fichier en écriture.</translation>
    </message>
    <message>
        <source>It happened while the file was renamed to a temporary name.</source>
        <translation>C&apos;est arrivé pendant que le fichier était renommé en un nom temporaire.</translation>
    </message>
    <message>
        <source>It happened while the file was overwritten.</source>
        <translation>C&apos;est arrivé pendant l&apos;écrasement du fichier.</translation>
    </message>
    <message>
        <source>It happened while the file was cut to zero length.</source>
        <translation>C&apos;est arrivé pendant que le fichier était tronqué à une longueur nulle.</translation>
    </message>
    <message>
        <source>It happened while the file was erased.</source>
        <translation>C&apos;est arrivé pendant l&apos;effacement du fichier.</translation>
    </message>
    <message>
        <source>It happened while the temporary name ~ was cleaned up.</source>
        <translation>C&apos;est arrivé pendant le nettoyage du nom temporaire ~.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Lecteur non valide</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Nothing was changed, except that the file&apos;s owner may now read and write it.</source>
        <translation>Rien n&apos;a été modifié, sauf que le propriétaire du fichier peut désormais le lire et l&apos;écrire.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has not been overwritten.</source>
        <translation>Le fichier s&apos;appelle maintenant ~~~~~~~~.~~~ et n&apos;a pas été écrasé.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has not been overwritten.</source>
        <translation>Le fichier s&apos;appelle maintenant ~ et n&apos;a pas été écrasé.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been partly overwritten.</source>
        <translation>Le fichier s&apos;appelle maintenant ~ et a été en partie écrasé.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been overwritten.</source>
        <translation>Le fichier s&apos;appelle maintenant ~ et a été écrasé.</translation>
    </message>
    <message>
        <source>The file&apos;s contents were destroyed and its name is gone; only the clean-up of the last temporary name failed.</source>
        <translation>Le contenu du fichier a été détruit et son nom a disparu&#xa0;; seul le nettoyage du dernier nom temporaire a échoué.</translation>
    </message>
    <message>
        <source>The file, or a directory on its path, does not exist.</source>
        <translation>Le fichier, ou un dossier de son chemin, n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A name on the path is not a directory.</source>
        <translation>Un nom du chemin n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The name or the path is too long.</source>
        <translation>Le nom ou le chemin est trop long.</translation>
    </message>
    <message>
        <source>The file system refused the request as invalid.</source>
        <translation>Le système de fichiers a refusé la demande comme non valide.</translation>
    </message>
    <message>
        <source>This program has too many files open.</source>
        <translation>Ce programme a trop de fichiers ouverts.</translation>
    </message>
    <message>
        <source>The system has too many files open.</source>
        <translation>Le système a trop de fichiers ouverts.</translation>
    </message>
    <message>
        <source>You do not have permission for the file or its directory.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation sur le fichier ou son dossier.</translation>
    </message>
    <message>
        <source>The system does not permit it: the file or its directory may be immutable or append-only, or belong to another user.</source>
        <translation>Le système ne le permet pas&#xa0;: le fichier ou son dossier est peut-être immuable ou en ajout seul, ou appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).</source>
        <translation>Un autre fichier porte déjà l&apos;un des noms temporaires (~~~~~~~~.~~~ ou ~).</translation>
    </message>
    <message>
        <source>The file system is mounted read-only.</source>
        <translation>Le système de fichiers est monté en lecture seule.</translation>
    </message>
    <message>
        <source>The name is a directory.</source>
        <translation>Le nom est un dossier.</translation>
    </message>
    <message>
        <source>The name is a symbolic link, or the path has too many of them.</source>
        <translation>Le nom est un lien symbolique, ou le chemin en contient trop.</translation>
    </message>
    <message>
        <source>The directory is not empty.</source>
        <translation>Le dossier n&apos;est pas vide.</translation>
    </message>
    <message>
        <source>The device is not there or not ready.</source>
        <translation>Le périphérique est absent ou pas prêt.</translation>
    </message>
    <message>
        <source>The names are on different file systems.</source>
        <translation>Les noms sont sur des systèmes de fichiers différents.</translation>
    </message>
    <message>
        <source>The file or its device is in use.</source>
        <translation>Le fichier ou son périphérique est occupé.</translation>
    </message>
    <message>
        <source>The file is a program that is running.</source>
        <translation>Le fichier est un programme en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>Votre quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>The file is too large for the file system.</source>
        <translation>Le fichier est trop gros pour le système de fichiers.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Le disque a signalé une erreur d&apos;entrée/sortie.</translation>
    </message>
    <message>
        <source>Another program holds a lock or lease on the file.</source>
        <translation>Un autre programme détient un verrou ou un bail sur le fichier.</translation>
    </message>
    <message>
        <source>The system is out of memory.</source>
        <translation>Le système manque de mémoire.</translation>
    </message>
    <message>
        <source>The file&apos;s handle on the network file system is no longer valid.</source>
        <translation>Le descripteur du fichier sur le système de fichiers réseau n&apos;est plus valide.</translation>
    </message>
    <message>
        <source>The file system does not support this operation.</source>
        <translation>Le système de fichiers ne prend pas en charge cette opération.</translation>
    </message>
    <message>
        <source>The network file system could not be reached.</source>
        <translation>Le système de fichiers réseau n&apos;a pas pu être joint.</translation>
    </message>
    <message>
        <source>The system reported error %1 (%2).</source>
        <translation>Le système a signalé l&apos;erreur %1 (%2).</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted; that new file was left as it is.</source>
        <translation>Un autre programme a enregistré un nouveau fichier sous le nom du fichier pendant sa suppression&#xa0;; ce nouveau fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and could not be given its name back.</source>
        <translation>Un autre programme a enregistré un nouveau fichier sous le nom du fichier pendant sa suppression, et ce nouveau fichier a été renommé par erreur en ~~~~~~~~.~~~ ou ~ et n&apos;a pas pu retrouver son nom.</translation>
    </message>
    <message>
        <source>Another program put a file of its own under the temporary name, and that file was erased instead.</source>
        <translation>Un autre programme a placé un fichier à lui sous le nom temporaire, et c&apos;est ce fichier qui a été effacé à la place.</translation>
    </message>
    <message>
        <source>The file system can rename the file only by replacing whatever has the new name, and cannot give it a second name either; so as not to replace another program&apos;s file, it was not renamed.</source>
        <translation>Le système de fichiers ne peut renommer le fichier qu&apos;en remplaçant ce qui porte le nouveau nom, et ne peut pas non plus lui donner un second nom&#xa0;; pour ne pas remplacer le fichier d&apos;un autre programme, il n&apos;a pas été renommé.</translation>
    </message>
    <message>
        <source>The file&apos;s owner may now read and write it: its permissions could not be set back.</source>
        <translation>Le propriétaire du fichier peut désormais le lire et l&apos;écrire&#xa0;: ses permissions n&apos;ont pas pu être rétablies.</translation>
    </message>
    <message>
        <source>The file has lost its set-group-ID bit, which the system removes when a user outside the file&apos;s group changes its permissions.</source>
        <translation>Le fichier a perdu son bit set-group-ID, que le système retire quand un utilisateur extérieur au groupe du fichier change ses permissions.</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set back as they were.</source>
        <translation>Les permissions du fichier n&apos;ont pas pu être rétablies comme avant.</translation>
    </message>
    <message>
        <source>Nothing was changed, except the file&apos;s permissions.</source>
        <translation>Rien n&apos;a été modifié, sauf les permissions du fichier.</translation>
    </message>
    <message>
        <source>The file still has its name and has been partly overwritten.</source>
        <translation>Le fichier porte toujours son nom et a été en partie écrasé.</translation>
    </message>
    <message>
        <source>The file still has its name and has been overwritten.</source>
        <translation>Le fichier porte toujours son nom et a été écrasé.</translation>
    </message>
    <message>
        <source>The file still has its name; it has been overwritten and cut to zero length.</source>
        <translation>Le fichier porte toujours son nom&#xa0;; il a été écrasé et tronqué à une longueur nulle.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been partly overwritten.</source>
        <translation>Le fichier s&apos;appelle maintenant ~~~~~~~~.~~~ et a été en partie écrasé.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been overwritten.</source>
        <translation>Le fichier s&apos;appelle maintenant ~~~~~~~~.~~~ et a été écrasé.</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has taken it away from the name it had.</source>
        <translation>Le fichier n&apos;a pas été écrasé&#xa0;; un autre programme l&apos;a retiré du nom qu&apos;il portait.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has taken it away from the name it had.</source>
        <translation>Le fichier a été écrasé&#xa0;; un autre programme l&apos;a retiré du nom qu&apos;il portait.</translation>
    </message>
    <message>
        <source>The file has been overwritten and cut to zero length, under a name another program gave it.</source>
        <translation>Le fichier a été écrasé et tronqué à une longueur nulle, sous un nom qu&apos;un autre programme lui a donné.</translation>
    </message>
    <message>
        <source>The file&apos;s old contents were overwritten and cut to zero length, and no name is left that leads to them.</source>
        <translation>L&apos;ancien contenu du fichier a été écrasé et tronqué à une longueur nulle, et aucun nom n&apos;y mène plus.</translation>
    </message>
    <message>
        <source>It happened while the journal of deletes under way was read or written.</source>
        <translation>C&apos;est arrivé pendant la lecture ou l&apos;écriture du journal des suppressions en cours.</translation>
    </message>
    <message>
        <source>Another program kept writing to the file while it was overwritten; so as not to cut it with that program&apos;s data still on the disk, it was left under the temporary name. Close that program and delete the file again.</source>
        <translation>Un autre programme a continué d&apos;écrire dans le fichier pendant son écrasement ; pour ne pas le tronquer avec les données de ce programme encore sur le disque, il a été laissé sous le nom temporaire. Fermez ce programme et supprimez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>Something is mounted on this name (another file system, or a bind mount of a folder or a file); a delete never crosses into it.</source>
        <translation>Quelque chose est monté sur ce nom (un autre système de fichiers, ou un montage bind d&apos;un dossier ou d&apos;un fichier)&#xa0;; une suppression n&apos;y entre jamais.</translation>
    </message>
    <message>
        <source>The name now holds another file than the one confirmed: another program replaced or moved the file after the delete was confirmed. What the name holds now was left as it is.</source>
        <translation>Le nom désigne maintenant un autre fichier que celui confirmé&#xa0;: un autre programme a remplacé ou déplacé le fichier après la confirmation de la suppression. Ce que le nom désigne maintenant a été laissé tel quel.</translation>
    </message>
    <message>
        <source>New entries appeared in this folder while it was being deleted: another program put them there, and they were left as they are, with the folder.</source>
        <translation>De nouvelles entrées sont apparues dans ce dossier pendant sa suppression&#xa0;: un autre programme les y a mises, et elles ont été laissées telles quelles, avec le dossier.</translation>
    </message>
    <message>
        <source>This file was left as it was.</source>
        <translation>Ce fichier a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>FolderDeleteCommand</name>
    <message>
        <source>nothing is deleted without a terminal to confirm on; add --yes to delete without asking</source>
        <translation>rien n&apos;est supprimé sans terminal pour confirmer&#xa0;; ajoutez --yes pour supprimer sans demander</translation>
    </message>
    <message>
        <source>Delete? [y/N] </source>
        <translation>Supprimer&#xa0;? [y/N] </translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Vider la corbeille de façon sûre&#xa0;: </translation>
    </message>
    <message>
        <source>file </source>
        <translation>fichier </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>--delete needs a path, or --trash</source>
        <translation>--delete nécessite un chemin, ou --trash</translation>
    </message>
    <message>
        <source>cannot delete </source>
        <translation>impossible de supprimer </translation>
    </message>
    <message>
        <source>: it is a folder; add -r to delete it and everything in it</source>
        <translation>&#xa0;: c&apos;est un dossier&#xa0;; ajoutez -r pour le supprimer avec tout son contenu</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message>
        <source>old contents may remain on the disk of </source>
        <translation>d&apos;anciens contenus peuvent subsister sur le disque pour </translation>
    </message>
    <message>
        <source> (the overwrite went elsewhere or did not reach them)</source>
        <translation> (l&apos;écrasement est allé ailleurs ou ne les a pas atteints)</translation>
    </message>
    <message>
        <source>Deleted </source>
        <translation>Supprimé&#xa0;: </translation>
    </message>
    <message>
        <source>the report could not be written completely</source>
        <translation>le rapport n&apos;a pas pu être écrit entièrement</translation>
    </message>
    <message>
        <source>stopped; not started: </source>
        <translation>arrêté&#xa0;; non commencés&#xa0;: </translation>
    </message>
    <message>
        <source>: the folder changed after it was counted; nothing of it was deleted</source>
        <translation>&#xa0;: le dossier a changé après avoir été compté&#xa0;; rien n&apos;en a été supprimé</translation>
    </message>
    <message>
        <source>cannot write the report </source>
        <translation>impossible d&apos;écrire le rapport </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Left in the Trash: %1 (%2 newer, %3 without a readable date of deletion).</source>
        <translation>Restent dans la corbeille : %1 (%2 plus récents, %3 sans date de suppression lisible).</translation>
    </message>
    <message>
        <source>Kept %1: it has no readable information file (.trashinfo).</source>
        <translation>Gardé %1 : il n&apos;a pas de fichier d&apos;information (.trashinfo) lisible.</translation>
    </message>
    <message>
        <source>Kept %1: its information file (.trashinfo) has no readable date of deletion.</source>
        <translation>Gardé %1 : son fichier d&apos;information (.trashinfo) n&apos;a pas de date de suppression lisible.</translation>
    </message>
    <message>
        <source>Nothing in the Trash is older than %1.</source>
        <translation>Rien dans la corbeille ne date de plus de %1.</translation>
    </message>
    <message>
        <source>The Trash was emptied securely of what was older than %1: %2.</source>
        <translation>La corbeille a été vidée de façon sûre de ce qui datait de plus de %1 : %2.</translation>
    </message>
    <message>
        <source>Emptying the Trash of what was older than %1 did not end well; the report is %2.</source>
        <translation>Le vidage de la corbeille de ce qui datait de plus de %1 ne s&apos;est pas bien terminé ; le rapport est %2.</translation>
    </message>
    <message>
        <source>Deleted %1 older than %2: %3.</source>
        <translation>Supprimé %1 de plus de %2 : %3.</translation>
    </message>
    <message>
        <source>no folder for the report: neither XDG_STATE_HOME nor HOME is set</source>
        <translation>pas de dossier pour le rapport : ni XDG_STATE_HOME ni HOME n&apos;est défini</translation>
    </message>
    <message>
        <source>Empty the Trash securely of what is older than %1: %2</source>
        <translation>Vider la corbeille de façon sûre de ce qui date de plus de %1 : %2</translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>Old contents may remain on the disk of %1 of the folder: the overwrite went elsewhere or did not reach them.</source>
        <translation>D&apos;anciens contenus peuvent subsister sur le disque pour %1 du dossier&#xa0;: l&apos;écrasement est allé ailleurs ou ne les a pas atteints.</translation>
    </message>
    <message>
        <source>%1 changed after it was counted; nothing of it was deleted.</source>
        <translation>%1 a changé après avoir été compté&#xa0;; rien n&apos;en a été supprimé.</translation>
    </message>
    <message>
        <source>the Trash</source>
        <translation>la corbeille</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Vider la corbeille de façon sûre&#xa0;: </translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Supprimé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1, at file %2 of %3: %4.</source>
        <translation>Le processus de suppression s&apos;est terminé pendant la suppression de %1, au fichier %2 sur %3 : %4.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>Le processus de suppression s&apos;est terminé pendant la suppression de %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <translation>Il reste dans son dossier sous le nom « %1 » : au moins %2 sur %3 sont écrasés sur le disque.</translation>
    </message>
    <message>
        <source>Destroyed: %1 of %2. Left: %3, and the folders that hold them.</source>
        <translation>Détruits : %1 sur %2. Restent : %3 et les dossiers qui les contiennent.</translation>
    </message>
    <message>
        <source>Empty the Trash again to destroy what is left.</source>
        <translation>Videz de nouveau la corbeille pour détruire ce qui reste.</translation>
    </message>
    <message>
        <source>Delete %1 again to destroy what is left.</source>
        <translation>Supprimez de nouveau %1 pour détruire ce qui reste.</translation>
    </message>
    <message>
        <source>Finish the file left as &quot;%1&quot; now?</source>
        <translation>Terminer maintenant le fichier resté sous le nom « %1 » ?</translation>
    </message>
</context>
<context>
    <name>FolderText</name>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source> file</source>
        <translation> fichier</translation>
    </message>
    <message>
        <source> files</source>
        <translation> fichiers</translation>
    </message>
    <message>
        <source> folder</source>
        <translation> dossier</translation>
    </message>
    <message>
        <source> folders</source>
        <translation> dossiers</translation>
    </message>
    <message>
        <source> in </source>
        <translation> dans </translation>
    </message>
    <message>
        <source>Delete.. </source>
        <translation>Supprimer.. </translation>
    </message>
    <message>
        <source>and everything in it: </source>
        <translation>et tout ce qu&apos;il contient&#xa0;: </translation>
    </message>
    <message>
        <source>: not a folder (a link is never followed)</source>
        <translation>&#xa0;: pas un dossier (un lien n&apos;est jamais suivi)</translation>
    </message>
    <message>
        <source>: the root directory is never deleted</source>
        <translation>&#xa0;: le répertoire racine n&apos;est jamais supprimé</translation>
    </message>
    <message>
        <source>: your home directory, and every folder that holds it, is never deleted</source>
        <translation>&#xa0;: votre dossier personnel, et tout dossier qui le contient, n&apos;est jamais supprimé</translation>
    </message>
    <message>
        <source>: other file systems are mounted in it, and a delete never crosses into them:</source>
        <translation>&#xa0;: d&apos;autres systèmes de fichiers y sont montés, et une suppression n&apos;y entre jamais&#xa0;:</translation>
    </message>
    <message>
        <source>Destroyed: </source>
        <translation>Détruits&#xa0;: </translation>
    </message>
    <message>
        <source>Left: </source>
        <translation>Restants&#xa0;: </translation>
    </message>
    <message>
        <source>Stopped after the file under way.</source>
        <translation>Arrêté après le fichier en cours.</translation>
    </message>
    <message>
        <source>It is now at </source>
        <translation>Il se trouve maintenant à </translation>
    </message>
    <message>
        <source> of the folder cannot be deleted, so nothing is:</source>
        <translation> du dossier ne peuvent pas être supprimés, donc rien ne l&apos;est&#xa0;:</translation>
    </message>
    <message>
        <source>and </source>
        <translation>et </translation>
    </message>
    <message>
        <source> more</source>
        <translation> de plus</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Left as it is: %1, though the desktop may list its files as trashed: %2 is not a shared folder with the sticky bit, so any user could have put it there.</source>
        <extracomment>%1 is the trash directory, %2 the shared folder that holds it.</extracomment>
        <translation>Laissé tel quel : %1, bien que le bureau puisse afficher ses fichiers comme mis à la corbeille : %2 n&apos;est pas un dossier partagé avec le bit sticky, donc n&apos;importe quel utilisateur aurait pu le placer là.</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWindow</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>Looking at the file system...</source>
        <translation>Examen du système de fichiers...</translation>
    </message>
    <message>
        <source>Free space overwritten</source>
        <translation>Espace libre écrasé</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>[y/N] </source>
        <translation>[o/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>tarnex: cannot wipe the free space of %1: %2</source>
        <translation>tarnex&#xa0;: impossible d&apos;effacer l&apos;espace libre de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not asking without a terminal; give --yes to go ahead</source>
        <translation>pas de question sans terminal&#xa0;; donnez --yes pour continuer</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Arrêté&#xa0;: %1 d&apos;espace libre a été écrasé&#xa0;; les fichiers de remplissage ont disparu.</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%L1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%L1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%L1 Gio</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%L1 Mio/s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%L1 minutes</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%L1 heures</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>Not reached: the file system&apos;s journal (%1), which holds recent changes to names and other records.</source>
        <translation>Non atteint&#xa0;: le journal du système de fichiers (%1), qui contient les modifications récentes des noms et d&apos;autres enregistrements.</translation>
    </message>
    <message>
        <source>Not reached: this file system also writes file data to its journal, where copies of old contents may stay.</source>
        <translation>Non atteint&#xa0;: ce système de fichiers écrit aussi les données des fichiers dans son journal, où des copies d&apos;anciens contenus peuvent subsister.</translation>
    </message>
    <message>
        <source>Not reached: blocks this copy-on-write file system still keeps in use, for snapshots or for files that share them.</source>
        <translation>Non atteint&#xa0;: les blocs que ce système de fichiers à copie sur écriture garde encore en usage, pour des instantanés ou des fichiers qui les partagent.</translation>
    </message>
    <message>
        <source>Not reached: the lower layer of this overlay; only its upper layer&apos;s file system is filled.</source>
        <translation>Non atteint&#xa0;: la couche inférieure de cet overlay&#xa0;; seul le système de fichiers de sa couche supérieure est rempli.</translation>
    </message>
    <message>
        <source>Not reached: the solid-state drive&apos;s spare cells, which the drive manages itself; only the drive&apos;s own erase reaches them.</source>
        <translation>Non atteint&#xa0;: les cellules de réserve du disque SSD, que le disque gère lui-même&#xa0;; seul l&apos;effacement propre au disque les atteint.</translation>
    </message>
    <message>
        <source>too little free space for a trial</source>
        <translation>trop peu d&apos;espace libre pour un essai</translation>
    </message>
    <message>
        <source>measured with a trial write of %1</source>
        <translation>mesuré par une écriture d&apos;essai de %1</translation>
    </message>
    <message>
        <source>assumed for a solid-state drive; %1</source>
        <translation>supposé pour un disque SSD&#xa0;; %1</translation>
    </message>
    <message>
        <source>assumed for a hard disk; %1</source>
        <translation>supposé pour un disque dur&#xa0;; %1</translation>
    </message>
    <message>
        <source>Overwrite the free space (%1) of the file system that holds %2 (%3)?</source>
        <translation>Écraser l&apos;espace libre (%1) du système de fichiers qui contient %2 (%3)&#xa0;?</translation>
    </message>
    <message>
        <source>While it runs, other programs writing to that file system may see &quot;disk full&quot;.</source>
        <translation>Pendant l&apos;opération, d&apos;autres programmes qui écrivent sur ce système de fichiers peuvent voir «&#xa0;disque plein&#xa0;».</translation>
    </message>
    <message>
        <source>At %1 (%2) that is expected to take about %3.</source>
        <translation>À %1 (%2), cela devrait prendre environ %3.</translation>
    </message>
    <message>
        <source>Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.</source>
        <translation>%1 d&apos;espace libre du système de fichiers qui contient %2 (%3) ont été écrasés en %4, à %5.</translation>
    </message>
    <message>
        <source>The file system was full for %1.</source>
        <translation>Le système de fichiers a été plein pendant %1.</translation>
    </message>
    <message>
        <source>Free space: %1 before, %2 after.</source>
        <translation>Espace libre&#xa0;: %1 avant, %2 après.</translation>
    </message>
    <message>
        <source>Not reached: %1 reserved for the superuser, which only root can overwrite.</source>
        <translation>Non atteint&#xa0;: %1 réservés au superutilisateur, que seul root peut écraser.</translation>
    </message>
    <message>
        <source>Not reached: %1 beyond your disk quota.</source>
        <translation>Non atteint&#xa0;: %1 au-delà de votre quota de disque.</translation>
    </message>
    <message>
        <source>Not reached: %1 that the file system keeps for its own records.</source>
        <translation>Non atteint&#xa0;: %1 que le système de fichiers garde pour ses propres enregistrements.</translation>
    </message>
    <message>
        <source>Overwritten %1 of %2 free (%3)</source>
        <translation>%1 écrasés sur %2 libres (%3)</translation>
    </message>
    <message>
        <source>tarnex: cannot write the report to %1: %2</source>
        <translation>tarnex&#xa0;: impossible d&apos;écrire le rapport dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is on a network file system, whose blocks are on another machine.</source>
        <translation>Il se trouve sur un système de fichiers réseau, dont les blocs sont sur une autre machine.</translation>
    </message>
    <message>
        <source>It is on a file system in memory, which filling would take from the programs that run.</source>
        <translation>Il se trouve sur un système de fichiers en mémoire, que le remplir priverait de mémoire les programmes en cours.</translation>
    </message>
    <message>
        <source>tarnex: --wipe-free-space needs a directory, and %1 is none</source>
        <translation>tarnex&#xa0;: --wipe-free-space nécessite un dossier, et %1 n&apos;en est pas un</translation>
    </message>
    <message>
        <source>tarnex: the report %1 could not be written completely</source>
        <translation>tarnex&#xa0;: le rapport %1 n’a pas pu être écrit en entier</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation>Échec inattendu d&apos;un type inconnu</translation>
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
        <translation>%L1 minutes</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%L1 Mio/s</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>journal: this file system (%1) keeps none.</source>
        <translation>journal : ce système de fichiers (%1) n’en tient aucun.</translation>
    </message>
    <message>
        <source>journal: not reached; this file system (%1) keeps it on another device, which no write here goes through.</source>
        <translation>journal : non atteint ; ce système de fichiers (%1) le tient sur un autre périphérique, par lequel aucune écriture d’ici ne passe.</translation>
    </message>
    <message>
        <source>journal: not reached; Tarnex cannot tell where this file system (%1) keeps it, nor go round it.</source>
        <translation>journal : non atteint ; Tarnex ne sait pas où ce système de fichiers (%1) le tient, ni en faire le tour.</translation>
    </message>
    <message>
        <source>about %1, estimated: only root can read its size</source>
        <translation>environ %1, estimé : seul root peut lire sa taille</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own.</source>
        <translation>Ensuite son journal (%1), qui garde les noms des fichiers supprimés, est écrasé en en faisant le tour une fois avec des écritures propres à Tarnex.</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own; that is expected to take about %2.</source>
        <translation>Ensuite son journal (%1), qui garde les noms des fichiers supprimés, est écrasé en en faisant le tour une fois avec des écritures propres à Tarnex ; cela devrait prendre environ %2.</translation>
    </message>
    <message>
        <source>journal: stopped after %1 of %2 went through it; the names it keeps may remain.</source>
        <translation>journal : arrêté après que %1 sur %2 y sont passés ; les noms qu’il garde peuvent rester.</translation>
    </message>
    <message>
        <source>journal: %1 of %2 written through it in %3 (%4), in %5 commits.</source>
        <translation>journal : %1 sur %2 écrits à travers lui en %3 (%4), en %5 validations.</translation>
    </message>
    <message>
        <source>journal: not read back; the device could not be read (%1).</source>
        <translation>journal : non relu ; le périphérique n’a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>journal: not read back; reading it from the device takes root.</source>
        <translation>journal : non relu ; le lire sur le périphérique demande root.</translation>
    </message>
    <message>
        <source>journal: not overwritten; read back %1 from the device, %2 of the %3 deleted names are still there.</source>
        <translation>journal : non écrasé ; %1 relus sur le périphérique, %2 des %3 noms supprimés y sont encore.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device, none of the %2 deleted names is left.</source>
        <translation>journal : écrasé ; %1 relus sur le périphérique, aucun des %2 noms supprimés ne reste.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device.</source>
        <translation>journal : écrasé ; %1 relus sur le périphérique.</translation>
    </message>
    <message>
        <source>Journal: %1 of %2 written through it (%3)</source>
        <translation>Journal : %1 sur %2 écrits à travers lui (%3)</translation>
    </message>
    <message>
        <source>The file system&apos;s journal may still keep the deleted names. To overwrite it: tarnex --wipe-free-space &apos;%1&apos; (the free space too), or add --clean-journal to the delete next time.</source>
        <translation>Le journal du système de fichiers peut encore garder les noms supprimés. Pour l’écraser : tarnex --wipe-free-space &apos;%1&apos; (l’espace libre aussi), ou ajoutez --clean-journal à la suppression la prochaine fois.</translation>
    </message>
    <message>
        <source>The journal of the file system that holds %1 may still keep the deleted names. Clean the journal now? Wipe Free Space overwrites it after the free space.</source>
        <translation>Le journal du système de fichiers qui contient %1 peut encore garder les noms supprimés. Nettoyer le journal maintenant ? « Effacer l’espace libre » l’écrase après l’espace libre.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Double-click or press Enter on a directory to open it</source>
        <translation>Double-cliquez sur un dossier ou appuyez sur Entrée pour l&apos;ouvrir</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Select files and press Delete to shred them</source>
        <translation>Sélectionnez des fichiers et appuyez sur Supprimer pour les détruire</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a command: delete the selected files</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>Supprimer des fichiers</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the clock field that shows today&apos;s date</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the clock field that shows the time of day</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>About</source>
        <comment>a command: show the product information</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close tarnex</source>
        <translation>Fermer tarnex</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Deleting</source>
        <comment>the caption of the window shown while files are deleted</comment>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Overwriting the file...</source>
        <translation>Écrasement du fichier...</translation>
    </message>
    <message>
        <source>Overwrite progress</source>
        <translation>Progression de l&apos;écrasement</translation>
    </message>
    <message>
        <source>Progress of all the files</source>
        <translation>Progression de tous les fichiers</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>the report is empty</source>
        <translation>le rapport est vide</translation>
    </message>
    <message>
        <source>line %1 is not a line of a report</source>
        <translation>la ligne %1 n’est pas une ligne de rapport</translation>
    </message>
    <message>
        <source>line %1 has no hash of the line before it</source>
        <translation>la ligne %1 n’a pas de hachage de la ligne précédente</translation>
    </message>
    <message>
        <source>line 1 is not the report&apos;s first line: a line before it was removed, or it was changed or moved</source>
        <translation>la ligne 1 n’est pas la première ligne du rapport&#xa0;: une ligne avant elle a été retirée, ou elle a été modifiée ou déplacée</translation>
    </message>
    <message>
        <source>line %1 does not follow line %2: one of them was changed, or a line between them removed, or lines were moved</source>
        <translation>la ligne %1 ne suit pas la ligne %2&#xa0;: l’une d’elles a été modifiée, une ligne entre elles retirée, ou des lignes ont été déplacées</translation>
    </message>
    <message>
        <source>the closing line %1 does not match the lines before it: a line was changed, removed or moved</source>
        <translation>la ligne de clôture %1 ne correspond pas aux lignes précédentes&#xa0;: une ligne a été modifiée, retirée ou déplacée</translation>
    </message>
    <message>
        <source>line %1 comes after the report&apos;s closing line</source>
        <translation>la ligne %1 vient après la ligne de clôture du rapport</translation>
    </message>
    <message>
        <source>the report has no closing line after line %1: the run was cut short, or its end was removed</source>
        <translation>le rapport n’a pas de ligne de clôture après la ligne %1&#xa0;: l’exécution a été interrompue, ou sa fin a été retirée</translation>
    </message>
    <message>
        <source>cannot read the report %1: %2</source>
        <translation>impossible de lire le rapport %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not whole: %2</source>
        <translation>%1&#xa0;: pas intact&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: whole, %n line(s) and the closing line; SHA-256 %2</source>
        <translation>
            <numerusform>%1&#xa0;: intact, %n ligne et la ligne de clôture&#xa0;; SHA-256 %2</numerusform>
            <numerusform>%1&#xa0;: intact, %n lignes et la ligne de clôture&#xa0;; SHA-256 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not signed</source>
        <translation>%1&#xa0;: non signé</translation>
    </message>
    <message>
        <source>%1: signed with the %2 key; whose key it is was not checked (give --signer=ALLOWED_SIGNERS)</source>
        <translation>%1&#xa0;: signé avec la clé %2&#xa0;; à qui est cette clé n’a pas été vérifié (donnez --signer=ALLOWED_SIGNERS)</translation>
    </message>
    <message>
        <source>%1: signed by %2 with the %3 key</source>
        <translation>%1&#xa0;: signé par %2 avec la clé %3</translation>
    </message>
</context>
<context>
    <name>ReportSignature</name>
    <message>
        <source>cannot run ssh-keygen: %1 (the package openssh-client has it)</source>
        <translation>impossible de lancer ssh-keygen&#xa0;: %1 (le paquet openssh-client le fournit)</translation>
    </message>
    <message>
        <source>ssh-keygen ended with %1</source>
        <translation>ssh-keygen s’est terminé avec %1</translation>
    </message>
    <message>
        <source>cannot read the key %1: %2</source>
        <translation>impossible de lire la clé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot sign the report %1 with %2: %3</source>
        <translation>impossible de signer le rapport %1 avec %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the report is not signed: there is no %1</source>
        <translation>le rapport n’est pas signé&#xa0;: %1 n’existe pas</translation>
    </message>
    <message>
        <source>no key of %1 made the signature %2</source>
        <translation>aucune clé de %1 n’a fait la signature %2</translation>
    </message>
    <message>
        <source>the signature %1 does not match the report: %2</source>
        <translation>la signature %1 ne correspond pas au rapport&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message numerus="yes">
        <source>stopped; %n interrupted delete(s) left to finish
</source>
        <translation>
            <numerusform>arrêté&#xa0;; %n suppression interrompue reste à terminer
</numerusform>
            <numerusform>arrêté&#xa0;; %n suppressions interrompues restent à terminer
</numerusform>
        </translation>
    </message>
    <message>
        <source>A delete in %1 was interrupted after %2 of %3. Finish it now?</source>
        <translation>Une suppression dans %1 a été interrompue après %2 sur %3. La terminer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is what an interrupted delete left behind, perhaps partly overwritten; deleting it finishes that delete.</source>
        <translation>%1 est ce qu&apos;une suppression interrompue a laissé, peut-être en partie écrasé&#xa0;; le supprimer termine cette suppression.</translation>
    </message>
    <message>
        <source>no interrupted delete to finish
</source>
        <translation>aucune suppression interrompue à terminer
</translation>
    </message>
    <message>
        <source>: not finished: </source>
        <translation>&#xa0;: non terminé&#xa0;: </translation>
    </message>
    <message>
        <source>: finished
</source>
        <translation>&#xa0;: terminé
</translation>
    </message>
    <message>
        <source>: not finished: another run is finishing it
</source>
        <translation>&#xa0;: non terminé&#xa0;: une autre exécution la termine
</translation>
    </message>
    <message>
        <source>%1 holds another file than the one an interrupted delete left there, so it is not finished from that delete&apos;s record; delete it yourself if it is a leftover.</source>
        <translation>%1 contient un autre fichier que celui qu&apos;une suppression interrompue y a laissé&#xa0;; il n&apos;est donc pas terminé d&apos;après l&apos;enregistrement de cette suppression. Supprimez-le vous-même s&apos;il s&apos;agit d&apos;un reste.</translation>
    </message>
    <message>
        <source>: not finished: this is not the file the interrupted delete left, so it was not touched; delete it yourself if it is a leftover
</source>
        <translation>&#xa0;: non terminé&#xa0;: ce n&apos;est pas le fichier laissé par la suppression interrompue, il n&apos;a donc pas été touché&#xa0;; supprimez-le vous-même s&apos;il s&apos;agit d&apos;un reste
</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0; the reserve is back to %2 clusters.</source>
        <translation>Un effacement de l&apos;espace libre de %1 a été interrompu alors que la réserve de blocs libres du système de fichiers était abaissée à 0 ; la réserve est revenue à %2 clusters.</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0, and it could not be set back to %2 clusters: %3. Run tarnex --resume as the administrator to set it back.</source>
        <translation>Un effacement de l&apos;espace libre de %1 a été interrompu alors que la réserve de blocs libres du système de fichiers était abaissée à 0, et elle n&apos;a pas pu être remise à %2 clusters : %3. Lancez tarnex --resume en tant qu&apos;administrateur pour la rétablir.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>Le processus de suppression s&apos;est terminé pendant la suppression de %1.</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.</source>
        <translation>Arrêté pendant l&apos;écrasement de %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <extracomment>%1 is the throwaway name the file has now, %2 and %3 sizes.</extracomment>
        <translation>Il reste dans son dossier sous le nom « %1 » : au moins %2 sur %3 sont écrasés sur le disque.</translation>
    </message>
    <message>
        <source>Finish it now?</source>
        <translation>Le terminer maintenant ?</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>tarnex: no display: %1; run it in a desktop session or set DISPLAY or WAYLAND_DISPLAY to one, or use --check to check files without a window</source>
        <extracomment>The line printed when there is no display; %1 says why.</extracomment>
        <translation>tarnex&#xa0;: pas d&apos;affichage&#xa0;: %1&#xa0;; lancez-le dans une session de bureau ou réglez DISPLAY ou WAYLAND_DISPLAY sur un affichage, ou utilisez --check pour vérifier des fichiers sans fenêtre</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>cannot open a window with %1</source>
        <extracomment>%1 names the variables and their values: &quot;DISPLAY=:5&quot;.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre avec %1</translation>
    </message>
</context>
<context>
    <name>StartPaths</name>
    <message>
        <source>Not a plain file or a directory</source>
        <translation>Ni un fichier ordinaire ni un dossier</translation>
    </message>
    <message>
        <source>Only files of one directory are selected together; not in %1, so not selected:</source>
        <extracomment>%1 is the directory whose files are selected; the paths left out follow.</extracomment>
        <translation>Seuls les fichiers d&apos;un même dossier sont sélectionnés ensemble&#xa0;; hors de %1, donc non sélectionnés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StorageFindings</name>
    <message>
        <source> and %1 others</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
    <message>
        <source>%1, %2 processes</source>
        <translation>%1, %2 processus</translation>
    </message>
    <message>
        <source>%1; %2 processes</source>
        <translation>%1&#xa0;; %2 processus</translation>
    </message>
    <message>
        <source>These files are immutable (chattr +i), so they cannot be overwritten, renamed or removed.</source>
        <translation>Ces fichiers sont immuables (chattr +i)&#xa0;: ils ne peuvent être ni écrasés, ni renommés, ni supprimés.</translation>
    </message>
    <message>
        <source>This file is immutable (chattr +i), so it cannot be overwritten, renamed or removed.</source>
        <translation>Ce fichier est immuable (chattr +i)&#xa0;: il ne peut être ni écrasé, ni renommé, ni supprimé.</translation>
    </message>
    <message>
        <source>These files are append-only (chattr +a), so they cannot be overwritten, renamed or removed.</source>
        <translation>Ces fichiers sont en ajout seul (chattr +a)&#xa0;: ils ne peuvent être ni écrasés, ni renommés, ni supprimés.</translation>
    </message>
    <message>
        <source>This file is append-only (chattr +a), so it cannot be overwritten, renamed or removed.</source>
        <translation>Ce fichier est en ajout seul (chattr +a)&#xa0;: il ne peut être ni écrasé, ni renommé, ni supprimé.</translation>
    </message>
    <message>
        <source>The directory of these files is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>Le dossier de ces fichiers est immuable (chattr +i)&#xa0;: aucun nom ne peut y être changé.</translation>
    </message>
    <message>
        <source>The directory of this file is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>Le dossier de ce fichier est immuable (chattr +i)&#xa0;: aucun nom ne peut y être changé.</translation>
    </message>
    <message>
        <source>The directory of these files is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>Le dossier de ces fichiers est en ajout seul (chattr +a)&#xa0;: aucun nom ne peut en être retiré.</translation>
    </message>
    <message>
        <source>The directory of this file is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>Le dossier de ce fichier est en ajout seul (chattr +a)&#xa0;: aucun nom ne peut en être retiré.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of these files.</source>
        <translation>Vous n&apos;avez pas le droit de renommer ou de supprimer des fichiers dans le dossier de ces fichiers.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of this file.</source>
        <translation>Vous n&apos;avez pas le droit de renommer ou de supprimer des fichiers dans le dossier de ce fichier.</translation>
    </message>
    <message>
        <source>In the directory of these files only a file&apos;s owner may rename or remove it, and these files are other users&apos;.</source>
        <translation>Dans le dossier de ces fichiers, seul le propriétaire d&apos;un fichier peut le renommer ou le supprimer, et ces fichiers appartiennent à d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <source>In the directory of this file only a file&apos;s owner may rename or remove it, and this file is another user&apos;s.</source>
        <translation>Dans le dossier de ce fichier, seul le propriétaire d&apos;un fichier peut le renommer ou le supprimer, et ce fichier appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>These files are other users&apos;, and you may not write to them.</source>
        <translation>Ces fichiers appartiennent à d&apos;autres utilisateurs, et vous n&apos;avez pas le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>This file is another user&apos;s, and you may not write to it.</source>
        <translation>Ce fichier appartient à un autre utilisateur, et vous n&apos;avez pas le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>It runs as %1.</source>
        <translation>Il s&apos;exécute en tant que %1.</translation>
    </message>
    <message>
        <source>Running programs (%1) use these files as code, and would crash if they were overwritten.</source>
        <translation>Des programmes en cours (%1) utilisent ces fichiers comme code, et planteraient s&apos;ils étaient écrasés.</translation>
    </message>
    <message>
        <source>Running programs (%1) use this file as code, and would crash if it were overwritten.</source>
        <translation>Des programmes en cours (%1) utilisent ce fichier comme code, et planteraient s&apos;il était écrasé.</translation>
    </message>
    <message>
        <source>A running program (%1) uses these files as code, and would crash if they were overwritten.</source>
        <translation>Un programme en cours (%1) utilise ces fichiers comme code, et planterait s&apos;ils étaient écrasés.</translation>
    </message>
    <message>
        <source>A running program (%1) uses this file as code, and would crash if it were overwritten.</source>
        <translation>Un programme en cours (%1) utilise ce fichier comme code, et planterait s&apos;il était écrasé.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of these files, and the delete needs that name.</source>
        <translation>Un autre fichier nommé %1 se trouve dans le dossier de ces fichiers, et la suppression a besoin de ce nom.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of this file, and the delete needs that name.</source>
        <translation>Un autre fichier nommé %1 se trouve dans le dossier de ce fichier, et la suppression a besoin de ce nom.</translation>
    </message>
    <message>
        <source>The delete cannot succeed.</source>
        <translation>La suppression ne peut pas réussir.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Le fichier image qui contient le système de fichiers de ces fichiers (%1) se trouve sur un système de fichiers (%2) qui écrit les nouvelles données à de nouveaux emplacements&#xa0;: l&apos;ancien contenu restera sur le disque.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Le fichier image qui contient le système de fichiers de ce fichier (%1) se trouve sur un système de fichiers (%2) qui écrit les nouvelles données à de nouveaux emplacements&#xa0;: l&apos;ancien contenu restera sur le disque.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>Le fichier image qui contient le système de fichiers de ces fichiers (%1) se trouve sur un montage en union (%2)&#xa0;: une couche inférieure peut garder sa propre copie, que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>Le fichier image qui contient le système de fichiers de ce fichier (%1) se trouve sur un montage en union (%2)&#xa0;: une couche inférieure peut garder sa propre copie, que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Le fichier image qui contient le système de fichiers de ces fichiers (%1) se trouve sur un système de fichiers en espace utilisateur (%2)&#xa0;: le programme qui le gère décide où vont les données, et peut en garder des copies.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Le fichier image qui contient le système de fichiers de ce fichier (%1) se trouve sur un système de fichiers en espace utilisateur (%2)&#xa0;: le programme qui le gère décide où vont les données, et peut en garder des copies.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Le fichier image qui contient le système de fichiers de ces fichiers (%1) se trouve sur un système de fichiers réseau (%2)&#xa0;: le serveur peut garder des copies que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Le fichier image qui contient le système de fichiers de ce fichier (%1) se trouve sur un système de fichiers réseau (%2)&#xa0;: le serveur peut garder des copies que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>Le fichier image qui contient le système de fichiers de ces fichiers (%1) est conservé en mémoire (%2)&#xa0;: l&apos;ancien contenu peut rester dans la mémoire libérée ou dans l&apos;espace d&apos;échange.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>Le fichier image qui contient le système de fichiers de ce fichier (%1) est conservé en mémoire (%2)&#xa0;: l&apos;ancien contenu peut rester dans la mémoire libérée ou dans l&apos;espace d&apos;échange.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds these files&apos; file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Certains blocs du fichier image qui contient le système de fichiers de ces fichiers (%1) sont partagés avec un autre fichier (une copie ou une déduplication)&#xa0;: l&apos;écrasement ne peut pas atteindre les blocs partagés, qui gardent l&apos;ancien contenu.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds this file&apos;s file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Certains blocs du fichier image qui contient le système de fichiers de ce fichier (%1) sont partagés avec un autre fichier (une copie ou une déduplication)&#xa0;: l&apos;écrasement ne peut pas atteindre les blocs partagés, qui gardent l&apos;ancien contenu.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Le fichier image qui contient le système de fichiers de ces fichiers (%1) se trouve sur un système de fichiers (%2) qui écrit aussi les données des fichiers dans son journal&#xa0;: des copies de l&apos;ancien contenu peuvent y rester.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Le fichier image qui contient le système de fichiers de ce fichier (%1) se trouve sur un système de fichiers (%2) qui écrit aussi les données des fichiers dans son journal&#xa0;: des copies de l&apos;ancien contenu peuvent y rester.</translation>
    </message>
    <message>
        <source>This file system (%1) writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Ce système de fichiers (%1) écrit les nouvelles données à de nouveaux emplacements&#xa0;: l&apos;ancien contenu restera sur le disque.</translation>
    </message>
    <message>
        <source>These files are on a union mount (%1): a lower layer may keep its own copy of each file, which the overwrite cannot reach.</source>
        <translation>Ces fichiers se trouvent sur un montage en union (%1)&#xa0;: une couche inférieure peut garder sa propre copie de chaque fichier, que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>This file is on a union mount (%1): a lower layer may keep its own copy of the file, which the overwrite cannot reach.</source>
        <translation>Ce fichier se trouve sur un montage en union (%1)&#xa0;: une couche inférieure peut garder sa propre copie du fichier, que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>These files are on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Ces fichiers se trouvent sur un système de fichiers en espace utilisateur (%1)&#xa0;: le programme qui le gère décide où vont les données, et peut en garder des copies.</translation>
    </message>
    <message>
        <source>This file is on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Ce fichier se trouve sur un système de fichiers en espace utilisateur (%1)&#xa0;: le programme qui le gère décide où vont les données, et peut en garder des copies.</translation>
    </message>
    <message>
        <source>These files are on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Ces fichiers se trouvent sur un système de fichiers réseau (%1)&#xa0;: le serveur peut garder des copies que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>This file is on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Ce fichier se trouve sur un système de fichiers réseau (%1)&#xa0;: le serveur peut garder des copies que l&apos;écrasement ne peut pas atteindre.</translation>
    </message>
    <message>
        <source>These files are held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Ces fichiers sont conservés en mémoire (ramfs)&#xa0;: la mémoire libérée garde l&apos;ancien contenu jusqu&apos;à sa réutilisation.</translation>
    </message>
    <message>
        <source>This file is held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Ce fichier est conservé en mémoire (ramfs)&#xa0;: la mémoire libérée garde l&apos;ancien contenu jusqu&apos;à sa réutilisation.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1): parts of them may have been written to swap, where the old contents stay.</source>
        <translation>Ces fichiers sont conservés en mémoire (%1)&#xa0;: des parties ont pu être écrites dans l&apos;espace d&apos;échange, où l&apos;ancien contenu reste.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1): parts of it may have been written to swap, where the old contents stay.</source>
        <translation>Ce fichier est conservé en mémoire (%1)&#xa0;: des parties ont pu être écrites dans l&apos;espace d&apos;échange, où l&apos;ancien contenu reste.</translation>
    </message>
    <message>
        <source>This file system (%1) also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Ce système de fichiers (%1) écrit aussi les données des fichiers dans son journal&#xa0;: des copies de l&apos;ancien contenu peuvent y rester.</translation>
    </message>
    <message>
        <source>These files have other names: their contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Ces fichiers ont d&apos;autres noms&#xa0;: leur contenu y est détruit aussi, et ces noms restent comme fichiers vides.</translation>
    </message>
    <message>
        <source>This file has 1 other name: its contents are destroyed there too, and that name is left as an empty file.</source>
        <translation>Ce fichier a 1 autre nom&#xa0;: son contenu y est détruit aussi, et ce nom reste comme fichier vide.</translation>
    </message>
    <message>
        <source>This file has %1 other names: its contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Ce fichier a %1 autres noms&#xa0;: son contenu y est détruit aussi, et ces noms restent comme fichiers vides.</translation>
    </message>
    <message>
        <source>The other name in this directory is %1.</source>
        <translation>L&apos;autre nom dans ce dossier est %1.</translation>
    </message>
    <message>
        <source>The other names in this directory: %1.</source>
        <translation>Les autres noms dans ce dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Some of these files&apos; blocks are shared with other files (copies or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Certains blocs de ces fichiers sont partagés avec d&apos;autres fichiers (copies ou déduplication)&#xa0;: l&apos;écrasement ne peut pas atteindre les blocs partagés, qui gardent l&apos;ancien contenu.</translation>
    </message>
    <message>
        <source>Some of this file&apos;s blocks are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Certains blocs de ce fichier sont partagés avec un autre fichier (une copie ou une déduplication)&#xa0;: l&apos;écrasement ne peut pas atteindre les blocs partagés, qui gardent l&apos;ancien contenu.</translation>
    </message>
    <message>
        <source>These files are on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Ces fichiers se trouvent sur un disque SSD (%1)&#xa0;: il peut garder l&apos;ancien contenu dans des cellules qui ne sont plus utilisées.</translation>
    </message>
    <message>
        <source>This file is on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Ce fichier se trouve sur un disque SSD (%1)&#xa0;: il peut garder l&apos;ancien contenu dans des cellules qui ne sont plus utilisées.</translation>
    </message>
    <message>
        <source>These files are on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Ces fichiers se trouvent sur des disques SSD (%1)&#xa0;: ils peuvent garder l&apos;ancien contenu dans des cellules qui ne sont plus utilisées.</translation>
    </message>
    <message>
        <source>This file is on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Ce fichier se trouve sur des disques SSD (%1)&#xa0;: ils peuvent garder l&apos;ancien contenu dans des cellules qui ne sont plus utilisées.</translation>
    </message>
    <message>
        <source>Another program has these files open: it may keep the old contents or write them back.</source>
        <translation>Un autre programme a ces fichiers ouverts&#xa0;: il peut garder l&apos;ancien contenu ou le réécrire.</translation>
    </message>
    <message>
        <source>Another program has this file open: it may keep the old contents or write them back.</source>
        <translation>Un autre programme a ce fichier ouvert&#xa0;: il peut garder l&apos;ancien contenu ou le réécrire.</translation>
    </message>
    <message>
        <source>These files have extended attributes (%1): they are not overwritten.</source>
        <translation>Ces fichiers ont des attributs étendus (%1)&#xa0;: ils ne sont pas écrasés.</translation>
    </message>
    <message>
        <source>This file has extended attributes (%1): they are not overwritten.</source>
        <translation>Ce fichier a des attributs étendus (%1)&#xa0;: ils ne sont pas écrasés.</translation>
    </message>
    <message>
        <source>not a regular file but a directory</source>
        <translation>pas un fichier ordinaire mais un dossier</translation>
    </message>
    <message>
        <source>not a regular file but a symbolic link</source>
        <translation>pas un fichier ordinaire mais un lien symbolique</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>pas un fichier ordinaire mais un périphérique</translation>
    </message>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>pas un fichier ordinaire mais une FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>pas un fichier ordinaire mais une socket</translation>
    </message>
    <message>
        <source>not a regular file but of an unknown type</source>
        <translation>pas un fichier ordinaire mais d&apos;un type inconnu</translation>
    </message>
    <message>
        <source> (%1 of %2 files: %3)</source>
        <translation> (%1 sur %2 fichiers&#xa0;: %3)</translation>
    </message>
    <message>
        <source>These files are so small that their file system (%1) keeps them among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Ces fichiers sont si petits que leur système de fichiers (%1) les garde dans ses propres structures : l&apos;écrasement ne peut pas y être vérifié, et des copies des anciens contenus peuvent rester dans son journal.</translation>
    </message>
    <message>
        <source>This file is so small that its file system (%1) keeps it among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Ce fichier est si petit que son système de fichiers (%1) le garde dans ses propres structures : l&apos;écrasement ne peut pas y être vérifié, et des copies des anciens contenus peuvent rester dans son journal.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>Le fichier image qui contient le système de fichiers de ces fichiers (%1) est en mémoire (%2), et aucun swap n&apos;est actif : les anciens contenus peuvent rester dans la mémoire libérée.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>Le fichier image qui contient le système de fichiers de ce fichier (%1) est en mémoire (%2), et aucun swap n&apos;est actif : l&apos;ancien contenu peut rester dans la mémoire libérée.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Ces fichiers sont en mémoire (%1), et aucun swap n&apos;est actif : la mémoire libérée garde les anciens contenus jusqu&apos;à ce qu&apos;elle soit réutilisée.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Ce fichier est en mémoire (%1), et aucun swap n&apos;est actif : la mémoire libérée garde l&apos;ancien contenu jusqu&apos;à ce qu&apos;elle soit réutilisée.</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n vérifié sur le périphérique</numerusform>
            <numerusform>%n vérifiés sur le périphérique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n déplacé</numerusform>
            <numerusform>%n déplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n non écrasé</numerusform>
            <numerusform>%n non écrasés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unverifiable</source>
        <translation>
            <numerusform>%n invérifiable</numerusform>
            <numerusform>%n invérifiables</numerusform>
        </translation>
    </message>
    <message>
        <source>file %1 of %2, %3 of %4</source>
        <extracomment>A progress line: &quot;file 2 of 3, 1.5 GiB of 3 GiB&quot;; the rate and time left may follow.</extracomment>
        <translation>fichier %1 sur %2, %3 sur %4</translation>
    </message>
    <message>
        <source>Deleted %1, %2</source>
        <extracomment>%1 is &quot;1 file&quot; or &quot;3 files&quot;, %2 their size.</extracomment>
        <translation>Supprimé : %1, %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n relu</numerusform>
            <numerusform>%n relus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>the delete stopped before the overwrite reached the disk</source>
        <translation>la suppression s&apos;est arrêtée avant que l&apos;écrasement n&apos;atteigne le disque</translation>
    </message>
    <message>
        <source>the file system does not tell where files are stored</source>
        <translation>le système de fichiers n&apos;indique pas où les fichiers sont stockés</translation>
    </message>
    <message>
        <source>the file system is on a network, in a program or over another file system, out of reach of a check</source>
        <translation>le système de fichiers est sur un réseau, dans un programme ou au-dessus d&apos;un autre système de fichiers, hors de portée d&apos;une vérification</translation>
    </message>
    <message>
        <source>the file system wrote the overwrite to other blocks</source>
        <translation>le système de fichiers a écrit l&apos;écrasement dans d&apos;autres blocs</translation>
    </message>
    <message>
        <source>its blocks are shared with another file</source>
        <translation>ses blocs sont partagés avec un autre fichier</translation>
    </message>
    <message>
        <source>the file system stores it compressed or encoded</source>
        <translation>le système de fichiers le stocke compressé ou encodé</translation>
    </message>
    <message>
        <source>the file system keeps it among its own records</source>
        <translation>le système de fichiers le garde parmi ses propres enregistrements</translation>
    </message>
    <message>
        <source>the file system packs it with other data</source>
        <translation>le système de fichiers le regroupe avec d&apos;autres données</translation>
    </message>
    <message>
        <source>the file system does not tell where it is stored</source>
        <translation>le système de fichiers n&apos;indique pas où il est stocké</translation>
    </message>
    <message>
        <source>the file system had not yet placed it on the disk</source>
        <translation>le système de fichiers ne l&apos;avait pas encore placé sur le disque</translation>
    </message>
    <message>
        <source>reading it back was turned off</source>
        <translation>la relecture était désactivée</translation>
    </message>
    <message>
        <source>neither the device nor the file could be read past the cache</source>
        <translation>ni le périphérique ni le fichier n&apos;ont pu être lus sans passer par le cache</translation>
    </message>
    <message>
        <source>on the disk</source>
        <translation>sur le disque</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>the old contents may remain %1: %2.</source>
        <translation>l&apos;ancien contenu peut subsister %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes read back %3 do not hold the overwrite: the old contents may remain there.</source>
        <translation>%1 octets sur %2 relus %3 ne contiennent pas l&apos;écrasement&#xa0;: l&apos;ancien contenu peut y subsister.</translation>
    </message>
    <message>
        <source>the overwrite could not be verified: %1.</source>
        <translation>l&apos;écrasement n&apos;a pas pu être vérifié&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The storage check had found: %1.</source>
        <translation>La vérification du stockage avait trouvé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The storage check had found nothing that keeps old contents.</source>
        <translation>La vérification du stockage n&apos;avait rien trouvé qui conserve d&apos;anciens contenus.</translation>
    </message>
    <message>
        <source>Deleted and verified on the device: %1</source>
        <translation>Supprimé et vérifié sur le périphérique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted and read back from the drive: %1</source>
        <translation>Supprimé et relu depuis le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted, but the overwrite went elsewhere: %1</source>
        <translation>Supprimé, mais l&apos;écrasement est allé ailleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted, but not all overwritten: %1</source>
        <translation>Supprimé, mais pas entièrement écrasé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted, not verified: %1</source>
        <translation>Supprimé, non vérifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files: %2</source>
        <translation>%1 fichiers supprimés&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was deleted, but %2</source>
        <translation>%1 a été supprimé, mais %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n vérifié sur le périphérique</numerusform>
            <numerusform>%n vérifiés sur le périphérique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back from the drive</source>
        <translation>
            <numerusform>%n relu depuis le disque</numerusform>
            <numerusform>%n relus depuis le disque</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten elsewhere</source>
        <translation>
            <numerusform>%n écrasé ailleurs</numerusform>
            <numerusform>%n écrasés ailleurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not all overwritten</source>
        <translation>
            <numerusform>%n pas entièrement écrasé</numerusform>
            <numerusform>%n pas entièrement écrasés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not verified</source>
        <translation>
            <numerusform>%n non vérifié</numerusform>
            <numerusform>%n non vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>&#xa0;; %n autre n&apos;a pas pu être vérifié</numerusform>
            <numerusform>&#xa0;; %n autres n&apos;ont pas pu être vérifiés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was deleted, but its file system writes anew instead of in place: its old contents may remain in the file system&apos;s free space.</source>
        <translation>%1 a été supprimé, mais son système de fichiers écrit à neuf au lieu d&apos;écrire en place&#xa0;: son ancien contenu peut subsister dans l&apos;espace libre du système de fichiers.</translation>
    </message>
    <message>
        <source>the disk is an image file read through the system&apos;s cache, and the image could not be read past it</source>
        <translation>le disque est un fichier image lu à travers le cache du système, et l&apos;image n&apos;a pas pu être lue sans passer par ce cache</translation>
    </message>
    <message>
        <source>the file system encrypts it, so it was read back through the file, not from the device</source>
        <translation>le système de fichiers le chiffre : il a donc été relu par le fichier, pas depuis le périphérique</translation>
    </message>
    <message>
        <source>the file system journals the file&apos;s data, so reading it back shows the system&apos;s cache, not the disk</source>
        <translation>le système de fichiers journalise les données du fichier : la relecture montre le cache du système, pas le disque</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>the strip&apos;s summary of a run the user stopped</comment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <comment>the strip&apos;s summary of a run whose process ended early</comment>
        <translation>Interrompu</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n supprimé</numerusform>
            <numerusform>%n supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n vérifié</numerusform>
            <numerusform>%n vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n relu</numerusform>
            <numerusform>%n relus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n déplacé</numerusform>
            <numerusform>%n déplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n non écrasé</numerusform>
            <numerusform>%n non écrasés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the strip&apos;s summary: files left as they were</comment>
        <translation>
            <numerusform>%n laissé</numerusform>
            <numerusform>%n laissés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: verified on the device</source>
        <translation>%1&#xa0;: vérifié sur le périphérique</translation>
    </message>
    <message>
        <source>%1: read back from the drive, which holds the overwrite where the file&apos;s blocks are</source>
        <translation>%1&#xa0;: relu depuis le disque, qui contient l&apos;écrasement là où sont les blocs du fichier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name and what its verdict leaves</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files selected</source>
        <translation>
            <numerusform>%1 sur %n fichier sélectionné</numerusform>
            <numerusform>%1 sur %n fichiers sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were deleted.</source>
        <translation>
            <numerusform>%n fichier a été supprimé.</numerusform>
            <numerusform>Les %n fichiers ont été supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the old contents may still be on the disk</source>
        <translation>
            <numerusform>Pour %n d&apos;entre eux, l&apos;ancien contenu peut encore se trouver sur le disque</numerusform>
            <numerusform>Pour %n d&apos;entre eux, l&apos;ancien contenu peut encore se trouver sur le disque</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the overwrite could not be verified</source>
        <translation>
            <numerusform>Pour %n d&apos;entre eux, l&apos;écrasement n&apos;a pas pu être vérifié</numerusform>
            <numerusform>Pour %n d&apos;entre eux, l&apos;écrasement n&apos;a pas pu être vérifié</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the file system writes anew instead of in place: their old contents may remain in the file system&apos;s free space.</source>
        <translation>
            <numerusform>Pour %n d&apos;entre eux, le système de fichiers écrit ailleurs au lieu d&apos;écrire sur place&#xa0;: leur ancien contenu peut rester dans l&apos;espace libre du système de fichiers.</numerusform>
            <numerusform>Pour %n d&apos;entre eux, le système de fichiers écrit ailleurs au lieu d&apos;écrire sur place&#xa0;: leur ancien contenu peut rester dans l&apos;espace libre du système de fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wipe Free Space overwrites what is left in the free blocks of the file system that holds %1.</source>
        <translation>«&#xa0;Effacer l&apos;espace libre&#xa0;» écrase ce qui reste dans les blocs libres du système de fichiers qui contient %1.</translation>
    </message>
    <message>
        <source>%1: it was empty by its turn (another of its names may have been deleted first), so there was nothing to overwrite or read back.</source>
        <translation>%1 : il était vide à son tour (un autre de ses noms a peut-être été supprimé d&apos;abord), il n&apos;y avait donc rien à écraser ni à relire.</translation>
    </message>
</context>
<context>
    <name>tarnex::DirectoryListBox</name>
    <message>
        <source>Folder above the open one</source>
        <translation>Dossier au-dessus du dossier ouvert</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Dossier ouvert</translation>
    </message>
    <message>
        <source>Folder in the open one</source>
        <translation>Dossier dans le dossier ouvert</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>tarnex::FileListBox</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>tarnex::FreeSpaceWindow</name>
    <message>
        <source>Cannot wipe the free space of %1:</source>
        <translation>Impossible d&apos;effacer l&apos;espace libre de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Overwriting the free space of %1…</source>
        <translation>Écrasement de l&apos;espace libre de %1…</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Arrêté&#xa0;: %1 d&apos;espace libre a été écrasé&#xa0;; les fichiers de remplissage ont disparu.</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space</source>
        <translation>&amp;Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The buttons of Wipe Free Space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Overwriting the journal of %1…</source>
        <translation>Écrasement du journal de %1…</translation>
    </message>
    <message>
        <source>journal: the pass failed: %1</source>
        <translation>journal : le passage a échoué : %1</translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être détruits&#xa0;; non ouverts&#xa0;:</translation>
    </message>
    <message>
        <source>Wipe Free Space…</source>
        <translation>Effacer l&apos;espace libre…</translation>
    </message>
    <message>
        <source>Empty the Trash securely…</source>
        <translation>Vider la corbeille de façon sûre…</translation>
    </message>
    <message>
        <source>%1: Not listed, so not selected</source>
        <translation>%1&#xa0;: absent de la liste, donc non sélectionné</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save Certificate</source>
        <translation>Enregistrer le certificat</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;Web page (*.html)</source>
        <translation>Document PDF (*.pdf);;Page web (*.html)</translation>
    </message>
</context>
<context>
    <name>tarnex::MessageDialog</name>
    <message>
        <source>Warning</source>
        <comment>the caption of a message box</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the caption of a message box</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The three buttons may share a box: their &amp; letters must differ.</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>what the icon of an error box shows</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Stop &amp;Now</source>
        <extracomment>The buttons of the question of a stop: their &amp; letters must differ.</extracomment>
        <translation>&amp;Arrêter maintenant</translation>
    </message>
    <message>
        <source>&amp;After This File</source>
        <translation>A&amp;près ce fichier</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space…</source>
        <extracomment>The buttons of the offer to wipe the free space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Effacer l&apos;espace libre…</translation>
    </message>
    <message>
        <source>Not &amp;Now</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>&amp;Save Certificate…</source>
        <extracomment>Beside OK in the outcome of a run: its &amp; letter must differ from every other button&apos;s.</extracomment>
        <translation>Enregi&amp;strer le certificat…</translation>
    </message>
</context>
<context>
    <name>tarnex::ProgressWindow</name>
    <message>
        <source>Overwriting %1</source>
        <translation>Écrasement de %1</translation>
    </message>
    <message>
        <source>Erasing… %1</source>
        <translation>Effacement… %1</translation>
    </message>
    <message>
        <source>%1 of %2 on the disk</source>
        <translation>%1 sur %2 sur le disque</translation>
    </message>
    <message>
        <source>All %1 files: %2 of %3</source>
        <translation>Les %1 fichiers&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Stopping after this file…</source>
        <translation>Arrêt après ce fichier…</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (fichier %2 sur %3)</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file being overwritten stays in its directory as &quot;~&quot;, partly overwritten.
After This File: stop once this file is deleted.
Continue: go on with every file.</source>
        <translation>Arrêter tout de suite&#xa0;?

Arrêter maintenant&#xa0;: le fichier en cours d&apos;écrasement reste dans son dossier sous le nom «&#xa0;~&#xa0;», en partie écrasé.
Après ce fichier&#xa0;: arrêter une fois ce fichier supprimé.
Continuer&#xa0;: poursuivre avec tous les fichiers.</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file stays in its directory as &quot;~&quot;, partly overwritten.
Continue: go on until it is deleted.</source>
        <translation>Arrêter tout de suite&#xa0;?

Arrêter maintenant&#xa0;: le fichier reste dans son dossier sous le nom «&#xa0;~&#xa0;», en partie écrasé.
Continuer&#xa0;: poursuivre jusqu&apos;à sa suppression.</translation>
    </message>
</context>
</TS>
