<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Tarnex logo</source>
        <translation>Logotipo de Tarnex</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Información:</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>kind unknown</source>
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <source>rotational</source>
        <translation>rotacional</translation>
    </message>
    <message>
        <source>solid-state</source>
        <translation>de estado sólido</translation>
    </message>
    <message>
        <source>Disk: %1, serial %2, %3 (%4). File system: %5 at %6.</source>
        <translation>Disco: %1, número de serie %2, %3 (%4). Sistema de archivos: %5 en %6.</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was verified on the device</source>
        <translation>Eliminado; la sobrescritura se verificó en el dispositivo</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was read back through the file</source>
        <translation>Eliminado; la sobrescritura se volvió a leer a través del archivo</translation>
    </message>
    <message>
        <source>Deleted; the overwrite went to other blocks: the old contents may remain in free blocks</source>
        <translation>Eliminado; la sobrescritura fue a otros bloques: el contenido antiguo puede quedar en bloques libres</translation>
    </message>
    <message>
        <source>Deleted; some of the old blocks do not hold the pattern</source>
        <translation>Eliminado; algunos de los bloques antiguos no contienen el patrón</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>No eliminado</translation>
    </message>
    <message>
        <source>Deleted; the overwrite could not be verified</source>
        <translation>Eliminado; no se pudo verificar la sobrescritura</translation>
    </message>
    <message>
        <source>the files of a folder</source>
        <translation>los archivos de una carpeta</translation>
    </message>
    <message>
        <source>the files of the Trash</source>
        <translation>los archivos de la Papelera</translation>
    </message>
    <message>
        <source>the free space of a file system</source>
        <translation>el espacio libre de un sistema de archivos</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>The free space of the file system was filled with files of a generated pattern, flushed to the device, and the files were removed. What the fill could not reach is given below with the figures.</source>
        <translation>El espacio libre del sistema de archivos se llenó con archivos de un patrón generado, se volcó al dispositivo y los archivos se quitaron. Lo que el llenado no pudo alcanzar figura abajo con las cifras.</translation>
    </message>
    <message>
        <source>every overwritten block was read back</source>
        <translation>se volvió a leer cada bloque sobrescrito</translation>
    </message>
    <message>
        <source>nothing was read back; only the block maps before and after the overwrite were compared</source>
        <translation>no se volvió a leer nada; solo se compararon los mapas de bloques de antes y después de la sobrescritura</translation>
    </message>
    <message>
        <source>samples of the overwritten blocks were read back, spread over the whole file; a block not read is not proven</source>
        <translation>se volvieron a leer muestras de los bloques sobrescritos, repartidas por todo el archivo; un bloque no leído no está probado</translation>
    </message>
    <message>
        <source>Each file was renamed to throwaway names, its data blocks were overwritten once, in place, with a generated pattern, and flushed to the device. Then the overwrite was verified (mode: %1): %2. Then the file was cut to zero length and its name erased. Where a step was not done, the file&apos;s line says so.</source>
        <translation>Cada archivo se renombró con nombres desechables, sus bloques de datos se sobrescribieron una vez, en su sitio, con un patrón generado, y se volcaron al dispositivo. Después se verificó la sobrescritura (modo: %1): %2. Después el archivo se cortó a longitud cero y su nombre se borró. Donde un paso no se hizo, lo dice la línea del archivo.</translation>
    </message>
    <message>
        <source>Spare cells of solid-state drives: such a drive writes an overwrite to cells of its own choosing, and older copies in its spare cells are out of reach of any overwrite and of this verification. (Stated for every disk that is solid-state or whose kind is unknown.)</source>
        <translation>Celdas de reserva de las unidades de estado sólido: una unidad así escribe la sobrescritura en celdas que ella elige, y las copias antiguas en sus celdas de reserva quedan fuera del alcance de toda sobrescritura y de esta verificación. (Se indica para cada disco de estado sólido o de tipo desconocido.)</translation>
    </message>
    <message>
        <source>Remapped sectors and the disk&apos;s own caches: what a disk has moved away from its bad sectors is beyond what any program can write or read.</source>
        <translation>Sectores reasignados y las cachés propias del disco: lo que un disco ha movido fuera de sus sectores defectuosos está fuera del alcance de cualquier programa, para escribir o leer.</translation>
    </message>
    <message>
        <source>Journal copies: the file system keeps a journal, which may hold copies of data or names written earlier; the overwrite does not reach it.</source>
        <translation>Copias en el diario: el sistema de archivos lleva un diario, que puede guardar copias de datos o nombres escritos antes; la sobrescritura no lo alcanza.</translation>
    </message>
    <message>
        <source>Copy-on-write: the file system writes changes to new blocks, so the old blocks may remain until they are reused.</source>
        <translation>Copia en escritura: el sistema de archivos escribe los cambios en bloques nuevos, así que los bloques antiguos pueden quedar hasta que se reutilicen.</translation>
    </message>
    <message>
        <source>Snapshots: a snapshot of the file system or of the storage under it (a volume, a virtual machine&apos;s disk) taken before the run keeps the old contents.</source>
        <translation>Instantáneas: una instantánea del sistema de archivos o del almacenamiento bajo él (un volumen, el disco de una máquina virtual) tomada antes de la ejecución guarda el contenido antiguo.</translation>
    </message>
    <message>
        <source>Shared blocks: blocks a file shared with other files stay with those files.</source>
        <translation>Bloques compartidos: los bloques que un archivo compartía con otros archivos se quedan con esos archivos.</translation>
    </message>
    <message>
        <source>Storage out of reach: a network, user-space, union or memory file system decides itself where data goes; nothing on it was proven on a device.</source>
        <translation>Almacenamiento fuera de alcance: un sistema de archivos de red, de espacio de usuario, de unión o en memoria decide él mismo adónde van los datos; nada en él se probó en un dispositivo.</translation>
    </message>
    <message>
        <source>Other names: a file had other names, which were not deleted.</source>
        <translation>Otros nombres: un archivo tenía otros nombres, que no se eliminaron.</translation>
    </message>
    <message>
        <source>Space in use: the files that exist, and the free space the fill could not take (given above), were not overwritten; nor were copies of deleted files kept elsewhere (backups, other disks).</source>
        <translation>Espacio en uso: los archivos que existen y el espacio libre que el llenado no pudo tomar (indicado arriba) no se sobrescribieron; tampoco las copias de archivos eliminados guardadas en otro lugar (copias de seguridad, otros discos).</translation>
    </message>
    <message>
        <source>Other copies of a file: backups, copies that programs made (saved versions, caches, thumbnails, swap) and files with the same contents are not among the files listed.</source>
        <translation>Otras copias de un archivo: las copias de seguridad, las copias que hicieron los programas (versiones guardadas, cachés, miniaturas, intercambio) y los archivos con el mismo contenido no están entre los archivos listados.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) may have their old contents left on the disk, as their verdicts say.</source>
        <translation>
            <numerusform>%n archivo puede tener su contenido antiguo en el disco, como dice su veredicto.</numerusform>
            <numerusform>%n archivos pueden tener su contenido antiguo en el disco, como dicen sus veredictos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be verified: nothing is proven of where their old contents went.</source>
        <translation>
            <numerusform>%n archivo no se pudo verificar: no está probado adónde fue su contenido antiguo.</numerusform>
            <numerusform>%n archivos no se pudieron verificar: no está probado adónde fue su contenido antiguo.</numerusform>
        </translation>
    </message>
    <message>
        <source>checked on the device</source>
        <translation>verificado en el dispositivo</translation>
    </message>
    <message>
        <source>checked through the file, past the cache</source>
        <translation>verificado a través del archivo, sin la caché</translation>
    </message>
    <message>
        <source>checked by the block maps only</source>
        <translation>verificado solo por los mapas de bloques</translation>
    </message>
    <message>
        <source>nothing could be checked</source>
        <translation>no se pudo verificar nada</translation>
    </message>
    <message>
        <source>not overwritten: %1</source>
        <translation>no sobrescrito: %1</translation>
    </message>
    <message>
        <source>left as: %1</source>
        <translation>quedó como: %1</translation>
    </message>
    <message>
        <source>done: filled and given back</source>
        <translation>hecho: llenado y devuelto</translation>
    </message>
    <message>
        <source>stopped by the user; the fill files are gone</source>
        <translation>detenido por el usuario; los archivos de llenado ya no están</translation>
    </message>
    <message>
        <source>refused: nothing was written</source>
        <translation>rechazado: no se escribió nada</translation>
    </message>
    <message>
        <source>declined: nothing was written</source>
        <translation>declinado: no se escribió nada</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Free before</source>
        <translation>Libre antes</translation>
    </message>
    <message>
        <source>Overwritten and flushed</source>
        <translation>Sobrescrito y volcado</translation>
    </message>
    <message>
        <source>Free when full, not reached</source>
        <translation>Libre con todo lleno, no alcanzado</translation>
    </message>
    <message>
        <source>Of that, the superuser&apos;s reserve</source>
        <translation>De ello, la reserva del superusuario</translation>
    </message>
    <message>
        <source>Free after</source>
        <translation>Libre después</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Size of the files</source>
        <translation>Tamaño de los archivos</translation>
    </message>
    <message>
        <source>Bytes checked</source>
        <translation>Bytes verificados</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>La ejecución</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>What was deleted</source>
        <translation>Qué se eliminó</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Ejecutado por</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (id de usuario %2)</translation>
    </message>
    <message>
        <source>On the host</source>
        <translation>En el equipo</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>El informe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>%1 is there, but is no good signature of this report</source>
        <translation>%1 está ahí, pero no es una firma válida de este informe</translation>
    </message>
    <message>
        <source>signed with the %1 key, in %2</source>
        <translation>firmado con la clave %1, en %2</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>sin firmar</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>To check it</source>
        <translation>Para verificarlo</translation>
    </message>
    <message>
        <source>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</source>
        <translation>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</translation>
    </message>
    <message>
        <source>The files</source>
        <translation>Los archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Certificate of deletion</source>
        <translation>Certificado de eliminación</translation>
    </message>
    <message>
        <source>What Tarnex did and what its verification proved, as its report records it. It claims compliance with no standard.</source>
        <translation>Lo que Tarnex hizo y lo que su verificación probó, tal como lo registra su informe. No afirma cumplir ninguna norma.</translation>
    </message>
    <message>
        <source>The free space</source>
        <translation>El espacio libre</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>What this does not reach</source>
        <translation>Lo que esto no alcanza</translation>
    </message>
    <message>
        <source>tarnex: %1 is not whole, so no certificate was written: %2</source>
        <translation>tarnex: %1 no está completo, así que no se escribió ningún certificado: %2</translation>
    </message>
    <message>
        <source>tarnex: cannot write the certificate %1: %2</source>
        <translation>tarnex: no se puede escribir el certificado %1: %2</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <translation>No se puede escribir el informe %1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>Indicar para cada archivo lo que una eliminación segura no podría alcanzar, y salir (0: no se encontró nada, 1: se encontró algo, 2: no se pudo examinar un archivo).</translation>
    </message>
    <message>
        <source>tarnex: %1 needs at least one PATH</source>
        <translation>tarnex: %1 requiere al menos un PATH</translation>
    </message>
    <message>
        <source>This is what an interrupted delete left, partly overwritten; &quot;tarnex --resume&quot; finishes that delete from where it stopped.</source>
        <translation>Esto es lo que dejó una eliminación interrumpida, parcialmente sobrescrito; &quot;tarnex --resume&quot; termina esa eliminación desde donde se detuvo.</translation>
    </message>
    <message>
        <source>This name is the one a delete gives a file on its way out: it may be what an interrupted delete left, partly overwritten, of which no record is kept; deleting it (&quot;tarnex --delete&quot;) finishes that delete.</source>
        <translation>Este es el nombre que una eliminación da a un archivo en su salida: puede ser lo que dejó una eliminación interrumpida, parcialmente sobrescrito, de la que no se guarda registro; eliminarlo (&quot;tarnex --delete&quot;) termina esa eliminación.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Un archivo que seleccionar o una carpeta que abrir. Varios archivos de una misma carpeta se seleccionan juntos.</translation>
    </message>
    <message>
        <source>Overwrite the free space of the file system that holds DIR, the one PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask).</source>
        <translation>Sobrescribir el espacio libre del sistema de archivos que contiene DIR, el único PATH, y salir (0: hecho, 1: fallido o detenido, 2: no se puede preguntar).</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it.</source>
        <translation>Elimina archivos de modo que su contenido y sus nombres sean difíciles de recuperar.
No se elimina nada antes de que lo confirme.</translation>
    </message>
    <message>
        <source>Delete the given files without a window, after one question on the terminal. Exit code 0 when every file was deleted, 1 when any was not, 2 for a usage error.</source>
        <translation>Eliminar los archivos indicados sin ventana, tras una pregunta en el terminal. Código de salida 0 cuando se eliminaron todos los archivos, 1 cuando alguno no, 2 ante un error de uso.</translation>
    </message>
    <message>
        <source>With --delete or --wipe-free-space: go ahead without asking; needed where there is no terminal to ask on.</source>
        <translation>Con --delete o --wipe-free-space: continuar sin preguntar; necesario donde no hay un terminal en el que preguntar.</translation>
    </message>
    <message>
        <source>With --delete: one line for each file deleted.</source>
        <translation>Con --delete: una línea por cada archivo eliminado.</translation>
    </message>
    <message>
        <source>--delete cannot be given with --check or --wipe-free-space</source>
        <translation>--delete no se puede dar con --check ni con --wipe-free-space</translation>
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
        <translation>--delete requiere al menos un archivo</translation>
    </message>
    <message>
        <source>With --delete: delete folders and everything in them.</source>
        <translation>Con --delete: eliminar carpetas y todo su contenido.</translation>
    </message>
    <message>
        <source>With --delete: empty the Trash securely, with the trash folders of other mounted file systems that are yours.</source>
        <translation>Con --delete: vaciar la papelera de forma segura, con las carpetas de papelera de otros sistemas de archivos montados que sean suyas.</translation>
    </message>
    <message>
        <source>With --delete: how much of each overwrite is read back: sample (the default), full, or none (the block maps are still compared).</source>
        <translation>Con --delete: cuánto de cada sobrescritura se relee: sample (predeterminado), full o none (los mapas de bloques se comparan igualmente).</translation>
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
        <translation>--report requiere --delete o --wipe-free-space</translation>
    </message>
    <message>
        <source>--verify is sample, full or none, not &apos;%1&apos;</source>
        <translation>--verify es sample, full o none, no «%1»</translation>
    </message>
    <message>
        <source>--report needs a FILE, or - for standard output</source>
        <translation>--report requiere un FILE, o - para la salida estándar</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Finish, without a window, every delete that was interrupted (by a kill, a crash or a power cut) and is kept in the journal of deletes under way. One line for each. Exit code 0 when all were finished.</source>
        <translation>Terminar, sin ventana, cada eliminación interrumpida (por un kill, un fallo o un corte de luz) que se guarda en el diario de eliminaciones en curso. Una línea para cada una. Código de salida 0 cuando se terminaron todas.</translation>
    </message>
    <message>
        <source>--resume takes no files and no other mode</source>
        <translation>--resume no admite archivos ni otro modo</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>With --delete: write one JSON object per file to FILE, or to standard output when FILE is -; with --wipe-free-space, one of its outcome.</source>
        <translation>Con --delete: escribir un objeto JSON por archivo en FILE, o en la salida estándar cuando FILE es -; con --wipe-free-space, uno con su resultado.</translation>
    </message>
    <message>
        <source>Open the window on the parent of DIR and ask at once about deleting DIR with everything in it, as the file managers&apos; &quot;Shred Folder with Tarnex&quot; does.</source>
        <translation>Abrir la ventana en la carpeta que contiene DIR y preguntar enseguida si eliminar DIR con todo su contenido, como hace «Triturar la carpeta con Tarnex» de los gestores de archivos.</translation>
    </message>
    <message>
        <source>--wipe-free-space cannot be given with --check</source>
        <translation>--wipe-free-space no puede darse con --check</translation>
    </message>
    <message>
        <source>--wipe-free-space needs one directory</source>
        <translation>--wipe-free-space requiere una sola carpeta</translation>
    </message>
    <message>
        <source>With --delete --trash: only what has been in the Trash longer than DAYS days, by the date the Trash keeps for each; what has no readable date stays.</source>
        <translation>Con --delete --trash: solo lo que lleva en la papelera más de DAYS días, según la fecha que la papelera guarda de cada elemento; lo que no tiene una fecha legible se queda.</translation>
    </message>
    <message>
        <source>With --older-than: a run of the timer: the report goes to a new file in the reports folder beside the journal, where reports older than 90 days are removed, and a desktop notification tells what was destroyed.</source>
        <translation>Con --older-than: una ejecución del temporizador: el informe va a un archivo nuevo en la carpeta de informes junto al diario, donde se eliminan los informes de más de 90 días, y una notificación del escritorio dice lo que se destruyó.</translation>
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
        <translation>--scheduled escribe su propio informe; quite --report</translation>
    </message>
    <message>
        <source>--older-than is a number of days up to 36500, not &apos;%1&apos;</source>
        <translation>--older-than es un número de días hasta 36500, no «%1»</translation>
    </message>
    <message>
        <source>With --report=FILE: sign the report, once it is closed, with the OpenSSH key KEY into FILE.sig (ssh-keygen -Y sign).</source>
        <translation>Con --report=FILE: firmar el informe, una vez cerrado, con la clave OpenSSH KEY en FILE.sig (ssh-keygen -Y sign).</translation>
    </message>
    <message>
        <source>Say whether REPORT is whole as it was written, naming the first line that was changed, removed or moved, and, when it is signed, with which key. Exit code 0 when it is whole (and with --signer, signed by one of them), 1 when not.</source>
        <translation>Decir si REPORT está completo tal como se escribió, nombrando la primera línea cambiada, quitada o movida, y, si está firmado, con qué clave. Código de salida 0 si está completo (y con --signer, firmado por uno de ellos), 1 si no.</translation>
    </message>
    <message>
        <source>With --check-report: the report must be signed by a key of this allowed signers file (as ssh-keygen reads it).</source>
        <translation>Con --check-report: el informe debe estar firmado por una clave de este archivo de firmantes permitidos (tal como lo lee ssh-keygen).</translation>
    </message>
    <message>
        <source>Render the whole report REPORT as a certificate of what was done and proven, as HTML on standard output or into the file of -o.</source>
        <translation>Presentar el informe completo REPORT como un certificado de lo que se hizo y se probó, en HTML por la salida estándar o en el archivo de -o.</translation>
    </message>
    <message>
        <source>With --certificate: the file to write, a PDF when its name ends in .pdf, HTML when in .html or .htm.</source>
        <translation>Con --certificate: el archivo que se escribe, un PDF si su nombre termina en .pdf, HTML si en .html o .htm.</translation>
    </message>
    <message>
        <source>--sign needs --report=FILE, a file to sign</source>
        <translation>--sign requiere --report=FILE, un archivo que firmar</translation>
    </message>
    <message>
        <source>--sign needs a KEY</source>
        <translation>--sign requiere una KEY</translation>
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
        <translation>--%1 no admite otro modo</translation>
    </message>
    <message>
        <source>--%1 needs one REPORT</source>
        <translation>--%1 requiere un REPORT</translation>
    </message>
    <message>
        <source>--signer needs an ALLOWED_SIGNERS file</source>
        <translation>--signer requiere un archivo ALLOWED_SIGNERS</translation>
    </message>
    <message>
        <source>-o names a .pdf or .html file, not &apos;%1&apos;</source>
        <translation>-o indica un archivo .pdf o .html, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --delete -r or --trash: then overwrite the journal of each file system the deleted folders were on, which keeps their names; without the free space, which --wipe-free-space overwrites as well.</source>
        <translation>Con --delete -r o --trash: después sobrescribir el registro (journal) de cada sistema de archivos en que estaban las carpetas borradas, que guarda sus nombres; sin el espacio libre, que --wipe-free-space sobrescribe también.</translation>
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
        <translation>Uso: %1 [opciones] [PATH...]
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
        <translation>Con --delete: solo imprime errores y la pregunta; sin progreso ni resumen.</translation>
    </message>
    <message>
        <source>With --delete: change nothing; print what would be deleted, one path a line on standard output, and the findings on standard error. Exit code 0 when nothing stands in the way, 2 when something would be refused.</source>
        <translation>Con --delete: no cambia nada; imprime lo que se eliminaría, una ruta por línea en la salida estándar, y los hallazgos en la salida de error. Código de salida 0 cuando nada lo impide, 2 cuando algo se rechazaría.</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file; with --resume, one per interrupted delete.</source>
        <translation>Con --check, imprime un objeto JSON por archivo; con --resume, uno por cada eliminación interrumpida.</translation>
    </message>
    <message>
        <source>--quiet cannot be given with --verbose</source>
        <translation>--quiet no puede darse con --verbose</translation>
    </message>
    <message>
        <source>--dry-run changes nothing; leave out --report, --clean-journal and --scheduled</source>
        <translation>--dry-run no cambia nada; omita --report, --clean-journal y --scheduled</translation>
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
        <translation>¿Eliminar este archivo? [y/N] </translation>
    </message>
    <message>
        <source>Delete these %1 files? [y/N] </source>
        <translation>¿Eliminar estos %1 archivos? [y/N] </translation>
    </message>
    <message>
        <source>--delete needs at least one file
</source>
        <translation>--delete requiere al menos un archivo
</translation>
    </message>
    <message>
        <source>not on a terminal, so nothing to confirm with; give --yes to delete without asking
</source>
        <translation>no hay terminal, así que no hay con qué confirmar; indique --yes para eliminar sin preguntar
</translation>
    </message>
    <message>
        <source>nothing was deleted
</source>
        <translation>no se ha eliminado nada
</translation>
    </message>
    <message>
        <source>: deleted</source>
        <translation>: eliminado</translation>
    </message>
    <message>
        <source> (%1 bytes of the old blocks do not hold the pattern)</source>
        <translation> (%1 bytes de los bloques antiguos no contienen el patrón)</translation>
    </message>
    <message>
        <source>stopping after the file under way
</source>
        <translation>deteniendo tras el archivo en curso
</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>no se puede escribir el informe %1: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be written completely
</source>
        <translation>no se pudo escribir completo el informe %1
</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot delete %1: %2
</source>
        <translation>no se puede eliminar %1: %2
</translation>
    </message>
    <message>
        <source>The files named above as not deletable are left as they are.
</source>
        <translation>Los archivos nombrados arriba como no eliminables se dejan como están.
</translation>
    </message>
</context>
<context>
    <name>DeleteTexts</name>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>It was file %1 of %2</source>
        <translation>Era el archivo %1 de %2</translation>
    </message>
    <message>
        <source>; none was deleted before it</source>
        <extracomment>Follows &quot;It was file 3 of 5&quot;.</extracomment>
        <translation>; no se eliminó ninguno antes</translation>
    </message>
    <message>
        <source>; the file before it was deleted</source>
        <translation>; el archivo anterior se eliminó</translation>
    </message>
    <message>
        <source>; the %1 files before it were deleted</source>
        <translation>; los %1 archivos anteriores se eliminaron</translation>
    </message>
    <message>
        <source>, the one after it was left alone</source>
        <extracomment>Follows &quot;It was file 3 of 5; the 2 files before it were deleted&quot;.</extracomment>
        <translation>, el siguiente no se tocó</translation>
    </message>
    <message>
        <source>, the %1 after it were left alone</source>
        <translation>, los %1 siguientes no se tocaron</translation>
    </message>
    <message>
        <source>Stopped after the file was deleted.</source>
        <translation>Detenido después de eliminar el archivo.</translation>
    </message>
    <message>
        <source>Stopped before the file was started; it was left as it was.</source>
        <translation>Detenido antes de empezar el archivo; se dejó como estaba.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2.</source>
        <translation>Detenido tras %1 de %2.</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Eliminados: %1</translation>
    </message>
    <message>
        <source>Not started, left as they were: %1</source>
        <translation>Sin empezar, dejados como estaban: %1</translation>
    </message>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Eliminar.. %1</translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Eliminar.. %1 archivos</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>quedan unos %1 h %2 min</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.
It is left in its directory as &quot;~&quot;, partly overwritten: %2 of %3 are on the disk. Run &quot;tarnex --resume&quot; or delete &quot;~&quot; to finish it.</source>
        <translation>Detenido durante la sobrescritura de %1.
Queda en su carpeta como «~», sobrescrito en parte: %2 de %3 están en el disco. Ejecute «tarnex --resume» o elimine «~» para terminar.</translation>
    </message>
    <message>
        <source>Could not start the deleting process: %1</source>
        <translation>No se pudo iniciar el proceso de eliminación: %1</translation>
    </message>
    <message>
        <source>(less than 1% sampled)</source>
        <translation>(menos del 1 % muestreado)</translation>
    </message>
    <message>
        <source>(%1% sampled)</source>
        <extracomment>%1 is a whole number of percent, of the file&apos;s old contents read back.</extracomment>
        <translation>(%1 % muestreado)</translation>
    </message>
    <message>
        <source>During the delete another program saved a new file under the name %1; the file confirmed was destroyed, and that new file was left as it is.</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Durante el borrado otro programa guardó un archivo nuevo con el nombre %1; el archivo confirmado se destruyó, y ese archivo nuevo se dejó como estaba.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk; &quot;tarnex --wipe-free-space %1&quot; overwrites it there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>El archivo confirmado puede haber quedado en el espacio libre de su disco; «tarnex --wipe-free-space %1» lo sobrescribe allí.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk. Wipe the free space of %1 now?</source>
        <translation>El archivo confirmado puede haber quedado en el espacio libre de su disco. ¿Borrar ahora el espacio libre de %1?</translation>
    </message>
    <message>
        <source>moved: the file system wrote the overwrite to other blocks, so the old contents stay in blocks it now counts as free; &quot;tarnex --wipe-free-space %1&quot; overwrites them there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>moved: el sistema de archivos escribió la sobrescritura en otros bloques, así que el contenido antiguo queda en bloques que ahora cuenta como libres; &quot;tarnex --wipe-free-space %1&quot; los sobrescribe allí.</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>No hay archivos seleccionados </translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Eliminado: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files</source>
        <translation>%1 archivos eliminados</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <comment>the file being deleted, its number and how many</comment>
        <translation>%1 (archivo %2 de %3)</translation>
    </message>
</context>
<context>
    <name>DirectoryReader</name>
    <message>
        <source>The directory holds more names than the list can show</source>
        <translation>La carpeta contiene más nombres de los que la lista puede mostrar</translation>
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
        <translation>El nombre es una carpeta; solo se eliminan archivos normales.</translation>
    </message>
    <message>
        <source>The name is a symbolic link; only plain files are deleted, never through a link.</source>
        <translation>El nombre es un enlace simbólico; solo se eliminan archivos normales, nunca a través de un enlace.</translation>
    </message>
    <message>
        <source>The name is a FIFO (a named pipe); only plain files are deleted.</source>
        <translation>El nombre es un FIFO (una tubería con nombre); solo se eliminan archivos normales.</translation>
    </message>
    <message>
        <source>The name is a socket; only plain files are deleted.</source>
        <translation>El nombre es un socket; solo se eliminan archivos normales.</translation>
    </message>
    <message>
        <source>The name is a device; only plain files are deleted.</source>
        <translation>El nombre es un dispositivo; solo se eliminan archivos normales.</translation>
    </message>
    <message>
        <source>The name is not a plain file; only plain files are deleted.</source>
        <translation>El nombre no es un archivo normal; solo se eliminan archivos normales.</translation>
    </message>
    <message>
        <source>Another program moved or replaced the file meanwhile.</source>
        <translation>Otro programa ha movido o sustituido el archivo mientras tanto.</translation>
    </message>
    <message>
        <source>The disk took no more data.</source>
        <translation>El disco no admitió más datos.</translation>
    </message>
    <message>
        <source>The path is too long, or does not end in the name of a file.</source>
        <translation>La ruta es demasiado larga o no termina en el nombre de un archivo.</translation>
    </message>
    <message>
        <source>It happened while the file&apos;s directory was opened.</source>
        <translation>Ocurrió al abrir la carpeta del archivo.</translation>
    </message>
    <message>
        <source>It happened while the file was looked up.</source>
        <translation>Ocurrió al buscar el archivo.</translation>
    </message>
    <message>
        <source>It happened while the file was opened for writing.</source>
        <translation>Ocurrió al abrir el archivo para escribir.</translation>
    </message>
    <message>
        <source>It happened while the file was renamed to a temporary name.</source>
        <translation>Ocurrió al cambiar el nombre del archivo a un nombre temporal.</translation>
    </message>
    <message>
        <source>It happened while the file was overwritten.</source>
        <translation>Ocurrió al sobrescribir el archivo.</translation>
    </message>
    <message>
        <source>It happened while the file was cut to zero length.</source>
        <translation>Ocurrió al truncar el archivo a longitud cero.</translation>
    </message>
    <message>
        <source>It happened while the file was erased.</source>
        <translation>Ocurrió al borrar el archivo.</translation>
    </message>
    <message>
        <source>It happened while the temporary name ~ was cleaned up.</source>
        <translation>Ocurrió al limpiar el nombre temporal ~.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Unidad no válida</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Nothing was changed, except that the file&apos;s owner may now read and write it.</source>
        <translation>No se ha cambiado nada, salvo que el propietario del archivo puede ahora leerlo y escribirlo.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has not been overwritten.</source>
        <translation>El archivo se llama ahora ~~~~~~~~.~~~ y no se ha sobrescrito.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has not been overwritten.</source>
        <translation>El archivo se llama ahora ~ y no se ha sobrescrito.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been partly overwritten.</source>
        <translation>El archivo se llama ahora ~ y se ha sobrescrito en parte.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been overwritten.</source>
        <translation>El archivo se llama ahora ~ y se ha sobrescrito.</translation>
    </message>
    <message>
        <source>The file&apos;s contents were destroyed and its name is gone; only the clean-up of the last temporary name failed.</source>
        <translation>El contenido del archivo se ha destruido y su nombre ha desaparecido; solo ha fallado la limpieza del último nombre temporal.</translation>
    </message>
    <message>
        <source>The file, or a directory on its path, does not exist.</source>
        <translation>El archivo, o una carpeta de su ruta, no existe.</translation>
    </message>
    <message>
        <source>A name on the path is not a directory.</source>
        <translation>Un nombre de la ruta no es una carpeta.</translation>
    </message>
    <message>
        <source>The name or the path is too long.</source>
        <translation>El nombre o la ruta es demasiado largo.</translation>
    </message>
    <message>
        <source>The file system refused the request as invalid.</source>
        <translation>El sistema de archivos rechazó la petición por no válida.</translation>
    </message>
    <message>
        <source>This program has too many files open.</source>
        <translation>Este programa tiene demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>The system has too many files open.</source>
        <translation>El sistema tiene demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>You do not have permission for the file or its directory.</source>
        <translation>No tiene permiso sobre el archivo o su carpeta.</translation>
    </message>
    <message>
        <source>The system does not permit it: the file or its directory may be immutable or append-only, or belong to another user.</source>
        <translation>El sistema no lo permite: puede que el archivo o su carpeta sean inmutables o de solo anexar, o pertenezcan a otro usuario.</translation>
    </message>
    <message>
        <source>Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).</source>
        <translation>Otro archivo ya tiene uno de los nombres temporales (~~~~~~~~.~~~ o ~).</translation>
    </message>
    <message>
        <source>The file system is mounted read-only.</source>
        <translation>El sistema de archivos está montado en solo lectura.</translation>
    </message>
    <message>
        <source>The name is a directory.</source>
        <translation>El nombre es una carpeta.</translation>
    </message>
    <message>
        <source>The name is a symbolic link, or the path has too many of them.</source>
        <translation>El nombre es un enlace simbólico, o la ruta tiene demasiados.</translation>
    </message>
    <message>
        <source>The directory is not empty.</source>
        <translation>La carpeta no está vacía.</translation>
    </message>
    <message>
        <source>The device is not there or not ready.</source>
        <translation>El dispositivo no está o no está listo.</translation>
    </message>
    <message>
        <source>The names are on different file systems.</source>
        <translation>Los nombres están en sistemas de archivos distintos.</translation>
    </message>
    <message>
        <source>The file or its device is in use.</source>
        <translation>El archivo o su dispositivo está en uso.</translation>
    </message>
    <message>
        <source>The file is a program that is running.</source>
        <translation>El archivo es un programa que se está ejecutando.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>Su cuota de disco está agotada.</translation>
    </message>
    <message>
        <source>The file is too large for the file system.</source>
        <translation>El archivo es demasiado grande para el sistema de archivos.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>El disco informó de un error de entrada/salida.</translation>
    </message>
    <message>
        <source>Another program holds a lock or lease on the file.</source>
        <translation>Otro programa tiene un bloqueo o una concesión sobre el archivo.</translation>
    </message>
    <message>
        <source>The system is out of memory.</source>
        <translation>El sistema se ha quedado sin memoria.</translation>
    </message>
    <message>
        <source>The file&apos;s handle on the network file system is no longer valid.</source>
        <translation>El identificador del archivo en el sistema de archivos de red ya no es válido.</translation>
    </message>
    <message>
        <source>The file system does not support this operation.</source>
        <translation>El sistema de archivos no admite esta operación.</translation>
    </message>
    <message>
        <source>The network file system could not be reached.</source>
        <translation>No se pudo acceder al sistema de archivos de red.</translation>
    </message>
    <message>
        <source>The system reported error %1 (%2).</source>
        <translation>El sistema informó del error %1 (%2).</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted; that new file was left as it is.</source>
        <translation>Otro programa guardó un archivo nuevo con el nombre del archivo mientras se eliminaba; ese archivo nuevo se dejó tal como está.</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and could not be given its name back.</source>
        <translation>Otro programa guardó un archivo nuevo con el nombre del archivo mientras se eliminaba, y ese archivo nuevo se renombró por error a ~~~~~~~~.~~~ o ~ y no se le pudo devolver su nombre.</translation>
    </message>
    <message>
        <source>Another program put a file of its own under the temporary name, and that file was erased instead.</source>
        <translation>Otro programa puso un archivo propio con el nombre temporal, y fue ese archivo el que se borró en su lugar.</translation>
    </message>
    <message>
        <source>The file system can rename the file only by replacing whatever has the new name, and cannot give it a second name either; so as not to replace another program&apos;s file, it was not renamed.</source>
        <translation>El sistema de archivos solo puede renombrar el archivo sustituyendo lo que tenga el nombre nuevo, y tampoco puede darle un segundo nombre; para no sustituir el archivo de otro programa, no se renombró.</translation>
    </message>
    <message>
        <source>The file&apos;s owner may now read and write it: its permissions could not be set back.</source>
        <translation>El propietario del archivo puede ahora leerlo y escribirlo: no se pudieron restablecer sus permisos.</translation>
    </message>
    <message>
        <source>The file has lost its set-group-ID bit, which the system removes when a user outside the file&apos;s group changes its permissions.</source>
        <translation>El archivo ha perdido su bit set-group-ID, que el sistema quita cuando un usuario ajeno al grupo del archivo cambia sus permisos.</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set back as they were.</source>
        <translation>No se pudieron restablecer los permisos del archivo como estaban.</translation>
    </message>
    <message>
        <source>Nothing was changed, except the file&apos;s permissions.</source>
        <translation>No se ha cambiado nada, salvo los permisos del archivo.</translation>
    </message>
    <message>
        <source>The file still has its name and has been partly overwritten.</source>
        <translation>El archivo conserva su nombre y se ha sobrescrito en parte.</translation>
    </message>
    <message>
        <source>The file still has its name and has been overwritten.</source>
        <translation>El archivo conserva su nombre y se ha sobrescrito.</translation>
    </message>
    <message>
        <source>The file still has its name; it has been overwritten and cut to zero length.</source>
        <translation>El archivo conserva su nombre; se ha sobrescrito y truncado a longitud cero.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been partly overwritten.</source>
        <translation>El archivo se llama ahora ~~~~~~~~.~~~ y se ha sobrescrito en parte.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been overwritten.</source>
        <translation>El archivo se llama ahora ~~~~~~~~.~~~ y se ha sobrescrito.</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has taken it away from the name it had.</source>
        <translation>El archivo no se ha sobrescrito; otro programa lo ha quitado del nombre que tenía.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has taken it away from the name it had.</source>
        <translation>El archivo se ha sobrescrito; otro programa lo ha quitado del nombre que tenía.</translation>
    </message>
    <message>
        <source>The file has been overwritten and cut to zero length, under a name another program gave it.</source>
        <translation>El archivo se ha sobrescrito y truncado a longitud cero, con un nombre que le dio otro programa.</translation>
    </message>
    <message>
        <source>The file&apos;s old contents were overwritten and cut to zero length, and no name is left that leads to them.</source>
        <translation>El contenido antiguo del archivo se sobrescribió y se truncó a longitud cero, y no queda ningún nombre que lleve a él.</translation>
    </message>
    <message>
        <source>It happened while the journal of deletes under way was read or written.</source>
        <translation>Ocurrió al leer o escribir el diario de eliminaciones en curso.</translation>
    </message>
    <message>
        <source>Another program kept writing to the file while it was overwritten; so as not to cut it with that program&apos;s data still on the disk, it was left under the temporary name. Close that program and delete the file again.</source>
        <translation>Otro programa siguió escribiendo en el archivo mientras se sobrescribía; para no recortarlo con los datos de ese programa aún en el disco, se dejó con el nombre temporal. Cierre ese programa y vuelva a eliminar el archivo.</translation>
    </message>
    <message>
        <source>Something is mounted on this name (another file system, or a bind mount of a folder or a file); a delete never crosses into it.</source>
        <translation>Hay algo montado en este nombre (otro sistema de archivos, o un montaje bind de una carpeta o de un archivo); una eliminación nunca entra en él.</translation>
    </message>
    <message>
        <source>The name now holds another file than the one confirmed: another program replaced or moved the file after the delete was confirmed. What the name holds now was left as it is.</source>
        <translation>El nombre tiene ahora otro archivo distinto del confirmado: otro programa reemplazó o movió el archivo después de que se confirmara el borrado. Lo que tiene ahora el nombre se dejó como estaba.</translation>
    </message>
    <message>
        <source>New entries appeared in this folder while it was being deleted: another program put them there, and they were left as they are, with the folder.</source>
        <translation>Aparecieron entradas nuevas en esta carpeta mientras se eliminaba: otro programa las puso ahí, y se dejaron como están, con la carpeta.</translation>
    </message>
    <message>
        <source>This file was left as it was.</source>
        <translation>Este archivo se dejó como estaba.</translation>
    </message>
</context>
<context>
    <name>FolderDeleteCommand</name>
    <message>
        <source>nothing is deleted without a terminal to confirm on; add --yes to delete without asking</source>
        <translation>no se elimina nada sin un terminal en el que confirmar; añada --yes para eliminar sin preguntar</translation>
    </message>
    <message>
        <source>Delete? [y/N] </source>
        <translation>¿Eliminar? [y/N] </translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Vaciar la papelera de forma segura: </translation>
    </message>
    <message>
        <source>file </source>
        <translation>archivo </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>--delete needs a path, or --trash</source>
        <translation>--delete requiere una ruta, o --trash</translation>
    </message>
    <message>
        <source>cannot delete </source>
        <translation>no se puede eliminar </translation>
    </message>
    <message>
        <source>: it is a folder; add -r to delete it and everything in it</source>
        <translation>: es una carpeta; añada -r para eliminarla con todo su contenido</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>No se ha eliminado nada.</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>La papelera está vacía.</translation>
    </message>
    <message>
        <source>old contents may remain on the disk of </source>
        <translation>pueden quedar contenidos antiguos en el disco de </translation>
    </message>
    <message>
        <source> (the overwrite went elsewhere or did not reach them)</source>
        <translation> (la sobrescritura fue a otra parte o no llegó a ellos)</translation>
    </message>
    <message>
        <source>Deleted </source>
        <translation>Eliminado: </translation>
    </message>
    <message>
        <source>the report could not be written completely</source>
        <translation>no se pudo escribir completo el informe</translation>
    </message>
    <message>
        <source>stopped; not started: </source>
        <translation>detenido; sin empezar: </translation>
    </message>
    <message>
        <source>: the folder changed after it was counted; nothing of it was deleted</source>
        <translation>: la carpeta cambió después de contarla; no se eliminó nada de ella</translation>
    </message>
    <message>
        <source>cannot write the report </source>
        <translation>no se puede escribir el informe </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Left in the Trash: %1 (%2 newer, %3 without a readable date of deletion).</source>
        <translation>Quedan en la papelera: %1 (%2 más recientes, %3 sin una fecha de eliminación legible).</translation>
    </message>
    <message>
        <source>Kept %1: it has no readable information file (.trashinfo).</source>
        <translation>Se conserva %1: no tiene un archivo de información (.trashinfo) legible.</translation>
    </message>
    <message>
        <source>Kept %1: its information file (.trashinfo) has no readable date of deletion.</source>
        <translation>Se conserva %1: su archivo de información (.trashinfo) no tiene una fecha de eliminación legible.</translation>
    </message>
    <message>
        <source>Nothing in the Trash is older than %1.</source>
        <translation>Nada en la papelera tiene más de %1.</translation>
    </message>
    <message>
        <source>The Trash was emptied securely of what was older than %1: %2.</source>
        <translation>La papelera se vació de forma segura de lo que tenía más de %1: %2.</translation>
    </message>
    <message>
        <source>Emptying the Trash of what was older than %1 did not end well; the report is %2.</source>
        <translation>El vaciado de la papelera de lo que tenía más de %1 no terminó bien; el informe es %2.</translation>
    </message>
    <message>
        <source>Deleted %1 older than %2: %3.</source>
        <translation>Eliminados %1 de más de %2: %3.</translation>
    </message>
    <message>
        <source>no folder for the report: neither XDG_STATE_HOME nor HOME is set</source>
        <translation>no hay carpeta para el informe: no están definidos ni XDG_STATE_HOME ni HOME</translation>
    </message>
    <message>
        <source>Empty the Trash securely of what is older than %1: %2</source>
        <translation>Vaciar la papelera de forma segura de lo que tiene más de %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>Old contents may remain on the disk of %1 of the folder: the overwrite went elsewhere or did not reach them.</source>
        <translation>Pueden quedar contenidos antiguos en el disco de %1 de la carpeta: la sobrescritura fue a otra parte o no llegó a ellos.</translation>
    </message>
    <message>
        <source>%1 changed after it was counted; nothing of it was deleted.</source>
        <translation>%1 cambió después de contarlo; no se eliminó nada de ello.</translation>
    </message>
    <message>
        <source>the Trash</source>
        <translation>la papelera</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>La papelera está vacía.</translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Vaciar la papelera de forma segura: </translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Eliminado: %1.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1, at file %2 of %3: %4.</source>
        <translation>El proceso de borrado terminó durante el borrado de %1, en el archivo %2 de %3: %4.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>El proceso de borrado terminó durante el borrado de %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <translation>Queda en su directorio como «%1»: al menos %2 de %3 están sobrescritos en el disco.</translation>
    </message>
    <message>
        <source>Destroyed: %1 of %2. Left: %3, and the folders that hold them.</source>
        <translation>Destruidos: %1 de %2. Quedan: %3 y las carpetas que los contienen.</translation>
    </message>
    <message>
        <source>Empty the Trash again to destroy what is left.</source>
        <translation>Vacíe la papelera de nuevo para destruir lo que queda.</translation>
    </message>
    <message>
        <source>Delete %1 again to destroy what is left.</source>
        <translation>Borre %1 de nuevo para destruir lo que queda.</translation>
    </message>
    <message>
        <source>Finish the file left as &quot;%1&quot; now?</source>
        <translation>¿Terminar ahora el archivo que quedó como «%1»?</translation>
    </message>
</context>
<context>
    <name>FolderText</name>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source> file</source>
        <translation> archivo</translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source> folder</source>
        <translation> carpeta</translation>
    </message>
    <message>
        <source> folders</source>
        <translation> carpetas</translation>
    </message>
    <message>
        <source> in </source>
        <translation> en </translation>
    </message>
    <message>
        <source>Delete.. </source>
        <translation>Eliminar.. </translation>
    </message>
    <message>
        <source>and everything in it: </source>
        <translation>y todo lo que contiene: </translation>
    </message>
    <message>
        <source>: not a folder (a link is never followed)</source>
        <translation>: no es una carpeta (nunca se sigue un enlace)</translation>
    </message>
    <message>
        <source>: the root directory is never deleted</source>
        <translation>: el directorio raíz nunca se elimina</translation>
    </message>
    <message>
        <source>: your home directory, and every folder that holds it, is never deleted</source>
        <translation>: su carpeta personal, y toda carpeta que la contenga, nunca se elimina</translation>
    </message>
    <message>
        <source>: other file systems are mounted in it, and a delete never crosses into them:</source>
        <translation>: hay otros sistemas de archivos montados en ella, y una eliminación nunca entra en ellos:</translation>
    </message>
    <message>
        <source>Destroyed: </source>
        <translation>Destruidos: </translation>
    </message>
    <message>
        <source>Left: </source>
        <translation>Quedan: </translation>
    </message>
    <message>
        <source>Stopped after the file under way.</source>
        <translation>Detenido tras el archivo en curso.</translation>
    </message>
    <message>
        <source>It is now at </source>
        <translation>Ahora está en </translation>
    </message>
    <message>
        <source> of the folder cannot be deleted, so nothing is:</source>
        <translation> de la carpeta no se pueden eliminar, así que no se elimina nada:</translation>
    </message>
    <message>
        <source>and </source>
        <translation>y </translation>
    </message>
    <message>
        <source> more</source>
        <translation> más</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Left as it is: %1, though the desktop may list its files as trashed: %2 is not a shared folder with the sticky bit, so any user could have put it there.</source>
        <extracomment>%1 is the trash directory, %2 the shared folder that holds it.</extracomment>
        <translation>Se deja como está: %1, aunque el escritorio puede mostrar sus archivos como enviados a la papelera: %2 no es una carpeta compartida con el bit sticky, así que cualquier usuario podría haberlo puesto ahí.</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWindow</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Borrar el espacio libre</translation>
    </message>
    <message>
        <source>Looking at the file system...</source>
        <translation>Examinando el sistema de archivos...</translation>
    </message>
    <message>
        <source>Free space overwritten</source>
        <translation>Espacio libre sobrescrito</translation>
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
        <translation>sí</translation>
    </message>
    <message>
        <source>tarnex: cannot wipe the free space of %1: %2</source>
        <translation>tarnex: no se puede borrar el espacio libre de %1: %2</translation>
    </message>
    <message>
        <source>not asking without a terminal; give --yes to go ahead</source>
        <translation>no se pregunta sin un terminal; indique --yes para continuar</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Detenido: se sobrescribieron %1 de espacio libre; los archivos de relleno ya no están.</translation>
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
        <translation>%L1 minutos</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%L1 horas</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <source>Not reached: the file system&apos;s journal (%1), which holds recent changes to names and other records.</source>
        <translation>No alcanzado: el diario del sistema de archivos (%1), que guarda los cambios recientes de nombres y otros registros.</translation>
    </message>
    <message>
        <source>Not reached: this file system also writes file data to its journal, where copies of old contents may stay.</source>
        <translation>No alcanzado: este sistema de archivos también escribe los datos de los archivos en su diario, donde pueden quedar copias de contenidos antiguos.</translation>
    </message>
    <message>
        <source>Not reached: blocks this copy-on-write file system still keeps in use, for snapshots or for files that share them.</source>
        <translation>No alcanzado: los bloques que este sistema de archivos de copia en escritura aún mantiene en uso, para instantáneas o para archivos que los comparten.</translation>
    </message>
    <message>
        <source>Not reached: the lower layer of this overlay; only its upper layer&apos;s file system is filled.</source>
        <translation>No alcanzado: la capa inferior de este overlay; solo se llena el sistema de archivos de su capa superior.</translation>
    </message>
    <message>
        <source>Not reached: the solid-state drive&apos;s spare cells, which the drive manages itself; only the drive&apos;s own erase reaches them.</source>
        <translation>No alcanzado: las celdas de reserva de la unidad de estado sólido, que la propia unidad gestiona; solo el borrado de la propia unidad llega a ellas.</translation>
    </message>
    <message>
        <source>too little free space for a trial</source>
        <translation>demasiado poco espacio libre para una prueba</translation>
    </message>
    <message>
        <source>measured with a trial write of %1</source>
        <translation>medido con una escritura de prueba de %1</translation>
    </message>
    <message>
        <source>assumed for a solid-state drive; %1</source>
        <translation>supuesto para una unidad de estado sólido; %1</translation>
    </message>
    <message>
        <source>assumed for a hard disk; %1</source>
        <translation>supuesto para un disco duro; %1</translation>
    </message>
    <message>
        <source>Overwrite the free space (%1) of the file system that holds %2 (%3)?</source>
        <translation>¿Sobrescribir el espacio libre (%1) del sistema de archivos que contiene %2 (%3)?</translation>
    </message>
    <message>
        <source>While it runs, other programs writing to that file system may see &quot;disk full&quot;.</source>
        <translation>Mientras dure, otros programas que escriban en ese sistema de archivos pueden recibir «disco lleno».</translation>
    </message>
    <message>
        <source>At %1 (%2) that is expected to take about %3.</source>
        <translation>A %1 (%2), se espera que tarde unos %3.</translation>
    </message>
    <message>
        <source>Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.</source>
        <translation>Se sobrescribieron %1 de espacio libre del sistema de archivos que contiene %2 (%3) en %4, a %5.</translation>
    </message>
    <message>
        <source>The file system was full for %1.</source>
        <translation>El sistema de archivos estuvo lleno durante %1.</translation>
    </message>
    <message>
        <source>Free space: %1 before, %2 after.</source>
        <translation>Espacio libre: %1 antes, %2 después.</translation>
    </message>
    <message>
        <source>Not reached: %1 reserved for the superuser, which only root can overwrite.</source>
        <translation>No alcanzado: %1 reservados para el superusuario, que solo root puede sobrescribir.</translation>
    </message>
    <message>
        <source>Not reached: %1 beyond your disk quota.</source>
        <translation>No alcanzado: %1 más allá de su cuota de disco.</translation>
    </message>
    <message>
        <source>Not reached: %1 that the file system keeps for its own records.</source>
        <translation>No alcanzado: %1 que el sistema de archivos guarda para sus propios registros.</translation>
    </message>
    <message>
        <source>Overwritten %1 of %2 free (%3)</source>
        <translation>Sobrescritos %1 de %2 libres (%3)</translation>
    </message>
    <message>
        <source>tarnex: cannot write the report to %1: %2</source>
        <translation>tarnex: no se puede escribir el informe en %1: %2</translation>
    </message>
    <message>
        <source>It is on a network file system, whose blocks are on another machine.</source>
        <translation>Está en un sistema de archivos de red, cuyos bloques están en otra máquina.</translation>
    </message>
    <message>
        <source>It is on a file system in memory, which filling would take from the programs that run.</source>
        <translation>Está en un sistema de archivos en memoria, y llenarlo quitaría memoria a los programas en ejecución.</translation>
    </message>
    <message>
        <source>tarnex: --wipe-free-space needs a directory, and %1 is none</source>
        <translation>tarnex: --wipe-free-space requiere una carpeta, y %1 no lo es</translation>
    </message>
    <message>
        <source>tarnex: the report %1 could not be written completely</source>
        <translation>tarnex: el informe %1 no se pudo escribir por completo</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation>Fallo inesperado de tipo desconocido</translation>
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
        <translation>%L1 minutos</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%L1 MiB/s</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <source>journal: this file system (%1) keeps none.</source>
        <translation>journal: este sistema de archivos (%1) no tiene ninguno.</translation>
    </message>
    <message>
        <source>journal: not reached; this file system (%1) keeps it on another device, which no write here goes through.</source>
        <translation>journal: no alcanzado; este sistema de archivos (%1) lo tiene en otro dispositivo, por el que no pasa ninguna escritura de aquí.</translation>
    </message>
    <message>
        <source>journal: not reached; Tarnex cannot tell where this file system (%1) keeps it, nor go round it.</source>
        <translation>journal: no alcanzado; Tarnex no sabe dónde lo tiene este sistema de archivos (%1) ni puede darle la vuelta.</translation>
    </message>
    <message>
        <source>about %1, estimated: only root can read its size</source>
        <translation>unos %1, estimado: solo root puede leer su tamaño</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own.</source>
        <translation>Después se sobrescribe su registro (%1), que guarda los nombres de los archivos borrados, dándole una vuelta completa con escrituras propias de Tarnex.</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own; that is expected to take about %2.</source>
        <translation>Después se sobrescribe su registro (%1), que guarda los nombres de los archivos borrados, dándole una vuelta completa con escrituras propias de Tarnex; se espera que tarde unos %2.</translation>
    </message>
    <message>
        <source>journal: stopped after %1 of %2 went through it; the names it keeps may remain.</source>
        <translation>journal: detenido después de pasar %1 de %2 por él; los nombres que guarda pueden quedar.</translation>
    </message>
    <message>
        <source>journal: %1 of %2 written through it in %3 (%4), in %5 commits.</source>
        <translation>journal: %1 de %2 escritos a través de él en %3 (%4), en %5 confirmaciones.</translation>
    </message>
    <message>
        <source>journal: not read back; the device could not be read (%1).</source>
        <translation>journal: no releído; no se pudo leer el dispositivo (%1).</translation>
    </message>
    <message>
        <source>journal: not read back; reading it from the device takes root.</source>
        <translation>journal: no releído; leerlo del dispositivo requiere root.</translation>
    </message>
    <message>
        <source>journal: not overwritten; read back %1 from the device, %2 of the %3 deleted names are still there.</source>
        <translation>journal: no sobrescrito; releídos %1 del dispositivo, %2 de los %3 nombres borrados siguen ahí.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device, none of the %2 deleted names is left.</source>
        <translation>journal: sobrescrito; releídos %1 del dispositivo, no queda ninguno de los %2 nombres borrados.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device.</source>
        <translation>journal: sobrescrito; releídos %1 del dispositivo.</translation>
    </message>
    <message>
        <source>Journal: %1 of %2 written through it (%3)</source>
        <translation>Journal: %1 de %2 escritos a través de él (%3)</translation>
    </message>
    <message>
        <source>The file system&apos;s journal may still keep the deleted names. To overwrite it: tarnex --wipe-free-space &apos;%1&apos; (the free space too), or add --clean-journal to the delete next time.</source>
        <translation>El registro (journal) del sistema de archivos aún puede guardar los nombres borrados. Para sobrescribirlo: tarnex --wipe-free-space &apos;%1&apos; (también el espacio libre), o añada --clean-journal al borrado la próxima vez.</translation>
    </message>
    <message>
        <source>The journal of the file system that holds %1 may still keep the deleted names. Clean the journal now? Wipe Free Space overwrites it after the free space.</source>
        <translation>El registro (journal) del sistema de archivos que contiene %1 aún puede guardar los nombres borrados. ¿Limpiar el registro ahora? «Borrar el espacio libre» lo sobrescribe después del espacio libre.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Double-click or press Enter on a directory to open it</source>
        <translation>Haga doble clic en una carpeta o pulse Intro para abrirla</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Select files and press Delete to shred them</source>
        <translation>Seleccione archivos y pulse Eliminar para destruirlos</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a command: delete the selected files</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>Eliminar archivos</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the clock field that shows today&apos;s date</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the clock field that shows the time of day</comment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>About</source>
        <comment>a command: show the product information</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close tarnex</source>
        <translation>Cerrar tarnex</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Deleting</source>
        <comment>the caption of the window shown while files are deleted</comment>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>Overwriting the file...</source>
        <translation>Sobrescribiendo el archivo...</translation>
    </message>
    <message>
        <source>Overwrite progress</source>
        <translation>Progreso de la sobrescritura</translation>
    </message>
    <message>
        <source>Progress of all the files</source>
        <translation>Progreso de todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>the report is empty</source>
        <translation>el informe está vacío</translation>
    </message>
    <message>
        <source>line %1 is not a line of a report</source>
        <translation>la línea %1 no es una línea de un informe</translation>
    </message>
    <message>
        <source>line %1 has no hash of the line before it</source>
        <translation>la línea %1 no tiene el hash de la línea anterior</translation>
    </message>
    <message>
        <source>line 1 is not the report&apos;s first line: a line before it was removed, or it was changed or moved</source>
        <translation>la línea 1 no es la primera línea del informe: se quitó una línea anterior, o se cambió o movió</translation>
    </message>
    <message>
        <source>line %1 does not follow line %2: one of them was changed, or a line between them removed, or lines were moved</source>
        <translation>la línea %1 no sigue a la línea %2: una de ellas se cambió, se quitó una línea entre ambas, o se movieron líneas</translation>
    </message>
    <message>
        <source>the closing line %1 does not match the lines before it: a line was changed, removed or moved</source>
        <translation>la línea de cierre %1 no coincide con las líneas anteriores: se cambió, quitó o movió una línea</translation>
    </message>
    <message>
        <source>line %1 comes after the report&apos;s closing line</source>
        <translation>la línea %1 viene después de la línea de cierre del informe</translation>
    </message>
    <message>
        <source>the report has no closing line after line %1: the run was cut short, or its end was removed</source>
        <translation>el informe no tiene línea de cierre después de la línea %1: la ejecución se interrumpió, o se quitó su final</translation>
    </message>
    <message>
        <source>cannot read the report %1: %2</source>
        <translation>no se puede leer el informe %1: %2</translation>
    </message>
    <message>
        <source>%1: not whole: %2</source>
        <translation>%1: no está completo: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: whole, %n line(s) and the closing line; SHA-256 %2</source>
        <translation>
            <numerusform>%1: completo, %n línea y la línea de cierre; SHA-256 %2</numerusform>
            <numerusform>%1: completo, %n líneas y la línea de cierre; SHA-256 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not signed</source>
        <translation>%1: sin firmar</translation>
    </message>
    <message>
        <source>%1: signed with the %2 key; whose key it is was not checked (give --signer=ALLOWED_SIGNERS)</source>
        <translation>%1: firmado con la clave %2; no se comprobó de quién es la clave (indique --signer=ALLOWED_SIGNERS)</translation>
    </message>
    <message>
        <source>%1: signed by %2 with the %3 key</source>
        <translation>%1: firmado por %2 con la clave %3</translation>
    </message>
</context>
<context>
    <name>ReportSignature</name>
    <message>
        <source>cannot run ssh-keygen: %1 (the package openssh-client has it)</source>
        <translation>no se puede ejecutar ssh-keygen: %1 (lo trae el paquete openssh-client)</translation>
    </message>
    <message>
        <source>ssh-keygen ended with %1</source>
        <translation>ssh-keygen terminó con %1</translation>
    </message>
    <message>
        <source>cannot read the key %1: %2</source>
        <translation>no se puede leer la clave %1: %2</translation>
    </message>
    <message>
        <source>cannot sign the report %1 with %2: %3</source>
        <translation>no se puede firmar el informe %1 con %2: %3</translation>
    </message>
    <message>
        <source>the report is not signed: there is no %1</source>
        <translation>el informe no está firmado: no existe %1</translation>
    </message>
    <message>
        <source>no key of %1 made the signature %2</source>
        <translation>ninguna clave de %1 hizo la firma %2</translation>
    </message>
    <message>
        <source>the signature %1 does not match the report: %2</source>
        <translation>la firma %1 no corresponde al informe: %2</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message numerus="yes">
        <source>stopped; %n interrupted delete(s) left to finish
</source>
        <translation>
            <numerusform>detenido; queda %n eliminación interrumpida por terminar
</numerusform>
            <numerusform>detenido; quedan %n eliminaciones interrumpidas por terminar
</numerusform>
        </translation>
    </message>
    <message>
        <source>A delete in %1 was interrupted after %2 of %3. Finish it now?</source>
        <translation>Una eliminación en %1 se interrumpió tras %2 de %3. ¿Terminarla ahora?</translation>
    </message>
    <message>
        <source>%1 is what an interrupted delete left behind, perhaps partly overwritten; deleting it finishes that delete.</source>
        <translation>%1 es lo que dejó una eliminación interrumpida, quizá sobrescrito en parte; eliminarlo termina esa eliminación.</translation>
    </message>
    <message>
        <source>no interrupted delete to finish
</source>
        <translation>no hay ninguna eliminación interrumpida que terminar
</translation>
    </message>
    <message>
        <source>: not finished: </source>
        <translation>: no terminado: </translation>
    </message>
    <message>
        <source>: finished
</source>
        <translation>: terminado
</translation>
    </message>
    <message>
        <source>: not finished: another run is finishing it
</source>
        <translation>: no terminado: otra ejecución lo está terminando
</translation>
    </message>
    <message>
        <source>%1 holds another file than the one an interrupted delete left there, so it is not finished from that delete&apos;s record; delete it yourself if it is a leftover.</source>
        <translation>%1 contiene otro archivo distinto del que dejó allí un borrado interrumpido, así que no se termina según el registro de ese borrado; bórrelo usted mismo si es un resto.</translation>
    </message>
    <message>
        <source>: not finished: this is not the file the interrupted delete left, so it was not touched; delete it yourself if it is a leftover
</source>
        <translation>: no terminado: este no es el archivo que dejó el borrado interrumpido, así que no se ha tocado; bórrelo usted mismo si es un resto
</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0; the reserve is back to %2 clusters.</source>
        <translation>Una limpieza del espacio libre de %1 se interrumpió con la reserva de bloques libres del sistema de archivos reducida a 0; la reserva vuelve a ser de %2 clústeres.</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0, and it could not be set back to %2 clusters: %3. Run tarnex --resume as the administrator to set it back.</source>
        <translation>Una limpieza del espacio libre de %1 se interrumpió con la reserva de bloques libres del sistema de archivos reducida a 0, y no se pudo restablecer a %2 clústeres: %3. Ejecute tarnex --resume como administrador para restablecerla.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>El proceso de borrado terminó durante el borrado de %1.</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.</source>
        <translation>Detenido durante la sobrescritura de %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <extracomment>%1 is the throwaway name the file has now, %2 and %3 sizes.</extracomment>
        <translation>Queda en su directorio como «%1»: al menos %2 de %3 están sobrescritos en el disco.</translation>
    </message>
    <message>
        <source>Finish it now?</source>
        <translation>¿Terminarlo ahora?</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>tarnex: no display: %1; run it in a desktop session or set DISPLAY or WAYLAND_DISPLAY to one, or use --check to check files without a window</source>
        <extracomment>The line printed when there is no display; %1 says why.</extracomment>
        <translation>tarnex: sin pantalla: %1; ejecútelo en una sesión de escritorio o asigne una pantalla a DISPLAY o WAYLAND_DISPLAY, o use --check para comprobar archivos sin ventana</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window with %1</source>
        <extracomment>%1 names the variables and their values: &quot;DISPLAY=:5&quot;.</extracomment>
        <translation>no se puede abrir una ventana con %1</translation>
    </message>
</context>
<context>
    <name>StartPaths</name>
    <message>
        <source>Not a plain file or a directory</source>
        <translation>No es un archivo normal ni una carpeta</translation>
    </message>
    <message>
        <source>Only files of one directory are selected together; not in %1, so not selected:</source>
        <extracomment>%1 is the directory whose files are selected; the paths left out follow.</extracomment>
        <translation>Solo se seleccionan juntos los archivos de una misma carpeta; no están en %1, así que no se seleccionan:</translation>
    </message>
</context>
<context>
    <name>StorageFindings</name>
    <message>
        <source> and %1 others</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
    <message>
        <source>%1, %2 processes</source>
        <translation>%1, %2 procesos</translation>
    </message>
    <message>
        <source>%1; %2 processes</source>
        <translation>%1; %2 procesos</translation>
    </message>
    <message>
        <source>These files are immutable (chattr +i), so they cannot be overwritten, renamed or removed.</source>
        <translation>Estos archivos son inmutables (chattr +i), así que no se pueden sobrescribir, renombrar ni quitar.</translation>
    </message>
    <message>
        <source>This file is immutable (chattr +i), so it cannot be overwritten, renamed or removed.</source>
        <translation>Este archivo es inmutable (chattr +i), así que no se puede sobrescribir, renombrar ni quitar.</translation>
    </message>
    <message>
        <source>These files are append-only (chattr +a), so they cannot be overwritten, renamed or removed.</source>
        <translation>Estos archivos son de solo anexar (chattr +a), así que no se pueden sobrescribir, renombrar ni quitar.</translation>
    </message>
    <message>
        <source>This file is append-only (chattr +a), so it cannot be overwritten, renamed or removed.</source>
        <translation>Este archivo es de solo anexar (chattr +a), así que no se puede sobrescribir, renombrar ni quitar.</translation>
    </message>
    <message>
        <source>The directory of these files is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>La carpeta de estos archivos es inmutable (chattr +i), así que no se puede cambiar ningún nombre en ella.</translation>
    </message>
    <message>
        <source>The directory of this file is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>La carpeta de este archivo es inmutable (chattr +i), así que no se puede cambiar ningún nombre en ella.</translation>
    </message>
    <message>
        <source>The directory of these files is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>La carpeta de estos archivos es de solo anexar (chattr +a), así que no se puede sacar ningún nombre de ella.</translation>
    </message>
    <message>
        <source>The directory of this file is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>La carpeta de este archivo es de solo anexar (chattr +a), así que no se puede sacar ningún nombre de ella.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of these files.</source>
        <translation>No tiene permiso para renombrar ni quitar archivos en la carpeta de estos archivos.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of this file.</source>
        <translation>No tiene permiso para renombrar ni quitar archivos en la carpeta de este archivo.</translation>
    </message>
    <message>
        <source>In the directory of these files only a file&apos;s owner may rename or remove it, and these files are other users&apos;.</source>
        <translation>En la carpeta de estos archivos solo el propietario de un archivo puede renombrarlo o quitarlo, y estos archivos son de otros usuarios.</translation>
    </message>
    <message>
        <source>In the directory of this file only a file&apos;s owner may rename or remove it, and this file is another user&apos;s.</source>
        <translation>En la carpeta de este archivo solo el propietario de un archivo puede renombrarlo o quitarlo, y este archivo es de otro usuario.</translation>
    </message>
    <message>
        <source>These files are other users&apos;, and you may not write to them.</source>
        <translation>Estos archivos son de otros usuarios, y no tiene permiso para escribir en ellos.</translation>
    </message>
    <message>
        <source>This file is another user&apos;s, and you may not write to it.</source>
        <translation>Este archivo es de otro usuario, y no tiene permiso para escribir en él.</translation>
    </message>
    <message>
        <source>It runs as %1.</source>
        <translation>Se ejecuta como %1.</translation>
    </message>
    <message>
        <source>Running programs (%1) use these files as code, and would crash if they were overwritten.</source>
        <translation>Hay programas en ejecución (%1) que usan estos archivos como código, y fallarían si se sobrescribieran.</translation>
    </message>
    <message>
        <source>Running programs (%1) use this file as code, and would crash if it were overwritten.</source>
        <translation>Hay programas en ejecución (%1) que usan este archivo como código, y fallarían si se sobrescribiera.</translation>
    </message>
    <message>
        <source>A running program (%1) uses these files as code, and would crash if they were overwritten.</source>
        <translation>Un programa en ejecución (%1) usa estos archivos como código, y fallaría si se sobrescribieran.</translation>
    </message>
    <message>
        <source>A running program (%1) uses this file as code, and would crash if it were overwritten.</source>
        <translation>Un programa en ejecución (%1) usa este archivo como código, y fallaría si se sobrescribiera.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of these files, and the delete needs that name.</source>
        <translation>En la carpeta de estos archivos hay otro archivo llamado %1, y la eliminación necesita ese nombre.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of this file, and the delete needs that name.</source>
        <translation>En la carpeta de este archivo hay otro archivo llamado %1, y la eliminación necesita ese nombre.</translation>
    </message>
    <message>
        <source>The delete cannot succeed.</source>
        <translation>La eliminación no puede salir bien.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de estos archivos (%1) está en un sistema de archivos (%2) que escribe los datos nuevos en lugares nuevos: el contenido antiguo quedará en el disco.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de este archivo (%1) está en un sistema de archivos (%2) que escribe los datos nuevos en lugares nuevos: el contenido antiguo quedará en el disco.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de estos archivos (%1) está en un montaje de unión (%2): una capa inferior puede guardar su propia copia, a la que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de este archivo (%1) está en un montaje de unión (%2): una capa inferior puede guardar su propia copia, a la que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de estos archivos (%1) está en un sistema de archivos en espacio de usuario (%2): el programa que lo gestiona decide adónde van los datos, y puede guardar copias.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de este archivo (%1) está en un sistema de archivos en espacio de usuario (%2): el programa que lo gestiona decide adónde van los datos, y puede guardar copias.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de estos archivos (%1) está en un sistema de archivos de red (%2): el servidor puede guardar copias a las que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de este archivo (%1) está en un sistema de archivos de red (%2): el servidor puede guardar copias a las que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de estos archivos (%1) se guarda en memoria (%2): el contenido antiguo puede quedar en la memoria liberada o en el área de intercambio.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de este archivo (%1) se guarda en memoria (%2): el contenido antiguo puede quedar en la memoria liberada o en el área de intercambio.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds these files&apos; file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Algunos bloques del archivo de imagen que contiene el sistema de archivos de estos archivos (%1) se comparten con otro archivo (una copia o una deduplicación): la sobrescritura no llega a los bloques compartidos, que conservan el contenido antiguo.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds this file&apos;s file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Algunos bloques del archivo de imagen que contiene el sistema de archivos de este archivo (%1) se comparten con otro archivo (una copia o una deduplicación): la sobrescritura no llega a los bloques compartidos, que conservan el contenido antiguo.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de estos archivos (%1) está en un sistema de archivos (%2) que también escribe los datos de los archivos en su diario: pueden quedar allí copias del contenido antiguo.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de este archivo (%1) está en un sistema de archivos (%2) que también escribe los datos de los archivos en su diario: pueden quedar allí copias del contenido antiguo.</translation>
    </message>
    <message>
        <source>This file system (%1) writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Este sistema de archivos (%1) escribe los datos nuevos en lugares nuevos: el contenido antiguo quedará en el disco.</translation>
    </message>
    <message>
        <source>These files are on a union mount (%1): a lower layer may keep its own copy of each file, which the overwrite cannot reach.</source>
        <translation>Estos archivos están en un montaje de unión (%1): una capa inferior puede guardar su propia copia de cada archivo, a la que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>This file is on a union mount (%1): a lower layer may keep its own copy of the file, which the overwrite cannot reach.</source>
        <translation>Este archivo está en un montaje de unión (%1): una capa inferior puede guardar su propia copia del archivo, a la que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>These files are on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Estos archivos están en un sistema de archivos en espacio de usuario (%1): el programa que lo gestiona decide adónde van los datos, y puede guardar copias.</translation>
    </message>
    <message>
        <source>This file is on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Este archivo está en un sistema de archivos en espacio de usuario (%1): el programa que lo gestiona decide adónde van los datos, y puede guardar copias.</translation>
    </message>
    <message>
        <source>These files are on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Estos archivos están en un sistema de archivos de red (%1): el servidor puede guardar copias a las que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>This file is on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Este archivo está en un sistema de archivos de red (%1): el servidor puede guardar copias a las que la sobrescritura no llega.</translation>
    </message>
    <message>
        <source>These files are held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Estos archivos se guardan en memoria (ramfs): la memoria liberada conserva el contenido antiguo hasta que se vuelve a usar.</translation>
    </message>
    <message>
        <source>This file is held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Este archivo se guarda en memoria (ramfs): la memoria liberada conserva el contenido antiguo hasta que se vuelve a usar.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1): parts of them may have been written to swap, where the old contents stay.</source>
        <translation>Estos archivos se guardan en memoria (%1): partes de ellos pueden haberse escrito en el área de intercambio, donde queda el contenido antiguo.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1): parts of it may have been written to swap, where the old contents stay.</source>
        <translation>Este archivo se guarda en memoria (%1): partes de él pueden haberse escrito en el área de intercambio, donde queda el contenido antiguo.</translation>
    </message>
    <message>
        <source>This file system (%1) also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Este sistema de archivos (%1) también escribe los datos de los archivos en su diario: pueden quedar allí copias del contenido antiguo.</translation>
    </message>
    <message>
        <source>These files have other names: their contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Estos archivos tienen otros nombres: su contenido se destruye también allí, y esos nombres quedan como archivos vacíos.</translation>
    </message>
    <message>
        <source>This file has 1 other name: its contents are destroyed there too, and that name is left as an empty file.</source>
        <translation>Este archivo tiene 1 nombre más: su contenido se destruye también allí, y ese nombre queda como archivo vacío.</translation>
    </message>
    <message>
        <source>This file has %1 other names: its contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Este archivo tiene otros %1 nombres: su contenido se destruye también allí, y esos nombres quedan como archivos vacíos.</translation>
    </message>
    <message>
        <source>The other name in this directory is %1.</source>
        <translation>El otro nombre en esta carpeta es %1.</translation>
    </message>
    <message>
        <source>The other names in this directory: %1.</source>
        <translation>Los otros nombres en esta carpeta: %1.</translation>
    </message>
    <message>
        <source>Some of these files&apos; blocks are shared with other files (copies or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Algunos bloques de estos archivos se comparten con otros archivos (copias o deduplicación): la sobrescritura no llega a los bloques compartidos, que conservan el contenido antiguo.</translation>
    </message>
    <message>
        <source>Some of this file&apos;s blocks are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Algunos bloques de este archivo se comparten con otro archivo (una copia o una deduplicación): la sobrescritura no llega a los bloques compartidos, que conservan el contenido antiguo.</translation>
    </message>
    <message>
        <source>These files are on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Estos archivos están en una unidad de estado sólido (%1): puede conservar el contenido antiguo en celdas que ya no se usan.</translation>
    </message>
    <message>
        <source>This file is on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Este archivo está en una unidad de estado sólido (%1): puede conservar el contenido antiguo en celdas que ya no se usan.</translation>
    </message>
    <message>
        <source>These files are on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Estos archivos están en unidades de estado sólido (%1): pueden conservar el contenido antiguo en celdas que ya no se usan.</translation>
    </message>
    <message>
        <source>This file is on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Este archivo está en unidades de estado sólido (%1): pueden conservar el contenido antiguo en celdas que ya no se usan.</translation>
    </message>
    <message>
        <source>Another program has these files open: it may keep the old contents or write them back.</source>
        <translation>Otro programa tiene abiertos estos archivos: puede conservar el contenido antiguo o volver a escribirlo.</translation>
    </message>
    <message>
        <source>Another program has this file open: it may keep the old contents or write them back.</source>
        <translation>Otro programa tiene abierto este archivo: puede conservar el contenido antiguo o volver a escribirlo.</translation>
    </message>
    <message>
        <source>These files have extended attributes (%1): they are not overwritten.</source>
        <translation>Estos archivos tienen atributos extendidos (%1): no se sobrescriben.</translation>
    </message>
    <message>
        <source>This file has extended attributes (%1): they are not overwritten.</source>
        <translation>Este archivo tiene atributos extendidos (%1): no se sobrescriben.</translation>
    </message>
    <message>
        <source>not a regular file but a directory</source>
        <translation>no es un archivo normal sino una carpeta</translation>
    </message>
    <message>
        <source>not a regular file but a symbolic link</source>
        <translation>no es un archivo normal sino un enlace simbólico</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>no es un archivo normal sino un dispositivo</translation>
    </message>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>no es un archivo normal sino un FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>no es un archivo normal sino un socket</translation>
    </message>
    <message>
        <source>not a regular file but of an unknown type</source>
        <translation>no es un archivo normal sino de un tipo desconocido</translation>
    </message>
    <message>
        <source> (%1 of %2 files: %3)</source>
        <translation> (%1 de %2 archivos: %3)</translation>
    </message>
    <message>
        <source>These files are so small that their file system (%1) keeps them among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Estos archivos son tan pequeños que su sistema de archivos (%1) los guarda entre sus propios registros: allí no se puede verificar la sobrescritura, y pueden quedar copias del contenido antiguo en su diario.</translation>
    </message>
    <message>
        <source>This file is so small that its file system (%1) keeps it among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Este archivo es tan pequeño que su sistema de archivos (%1) lo guarda entre sus propios registros: allí no se puede verificar la sobrescritura, y pueden quedar copias del contenido antiguo en su diario.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de estos archivos (%1) está en memoria (%2) y no hay swap activo: el contenido antiguo puede quedar en la memoria liberada.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>El archivo de imagen que contiene el sistema de archivos de este archivo (%1) está en memoria (%2) y no hay swap activo: el contenido antiguo puede quedar en la memoria liberada.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Estos archivos están en memoria (%1) y no hay swap activo: la memoria liberada conserva el contenido antiguo hasta que se vuelve a usar.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Este archivo está en memoria (%1) y no hay swap activo: la memoria liberada conserva el contenido antiguo hasta que se vuelve a usar.</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n verificado en el dispositivo</numerusform>
            <numerusform>%n verificados en el dispositivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n movido</numerusform>
            <numerusform>%n movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n no sobrescrito</numerusform>
            <numerusform>%n no sobrescritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unverifiable</source>
        <translation>
            <numerusform>%n no verificable</numerusform>
            <numerusform>%n no verificables</numerusform>
        </translation>
    </message>
    <message>
        <source>file %1 of %2, %3 of %4</source>
        <extracomment>A progress line: &quot;file 2 of 3, 1.5 GiB of 3 GiB&quot;; the rate and time left may follow.</extracomment>
        <translation>archivo %1 de %2, %3 de %4</translation>
    </message>
    <message>
        <source>Deleted %1, %2</source>
        <extracomment>%1 is &quot;1 file&quot; or &quot;3 files&quot;, %2 their size.</extracomment>
        <translation>Eliminados: %1, %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n releído</numerusform>
            <numerusform>%n releídos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>the delete stopped before the overwrite reached the disk</source>
        <translation>la eliminación se detuvo antes de que la sobrescritura llegara al disco</translation>
    </message>
    <message>
        <source>the file system does not tell where files are stored</source>
        <translation>el sistema de archivos no indica dónde se guardan los archivos</translation>
    </message>
    <message>
        <source>the file system is on a network, in a program or over another file system, out of reach of a check</source>
        <translation>el sistema de archivos está en una red, en un programa o sobre otro sistema de archivos, fuera del alcance de una comprobación</translation>
    </message>
    <message>
        <source>the file system wrote the overwrite to other blocks</source>
        <translation>el sistema de archivos escribió la sobrescritura en otros bloques</translation>
    </message>
    <message>
        <source>its blocks are shared with another file</source>
        <translation>sus bloques se comparten con otro archivo</translation>
    </message>
    <message>
        <source>the file system stores it compressed or encoded</source>
        <translation>el sistema de archivos lo guarda comprimido o codificado</translation>
    </message>
    <message>
        <source>the file system keeps it among its own records</source>
        <translation>el sistema de archivos lo guarda entre sus propios registros</translation>
    </message>
    <message>
        <source>the file system packs it with other data</source>
        <translation>el sistema de archivos lo empaqueta con otros datos</translation>
    </message>
    <message>
        <source>the file system does not tell where it is stored</source>
        <translation>el sistema de archivos no indica dónde se guarda</translation>
    </message>
    <message>
        <source>the file system had not yet placed it on the disk</source>
        <translation>el sistema de archivos aún no lo había colocado en el disco</translation>
    </message>
    <message>
        <source>reading it back was turned off</source>
        <translation>la relectura estaba desactivada</translation>
    </message>
    <message>
        <source>neither the device nor the file could be read past the cache</source>
        <translation>ni el dispositivo ni el archivo se pudieron leer sin pasar por la caché</translation>
    </message>
    <message>
        <source>on the disk</source>
        <translation>en el disco</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>the old contents may remain %1: %2.</source>
        <translation>el contenido antiguo puede quedar %1: %2.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes read back %3 do not hold the overwrite: the old contents may remain there.</source>
        <translation>%1 de %2 bytes releídos %3 no contienen la sobrescritura: el contenido antiguo puede quedar allí.</translation>
    </message>
    <message>
        <source>the overwrite could not be verified: %1.</source>
        <translation>no se pudo verificar la sobrescritura: %1.</translation>
    </message>
    <message>
        <source>The storage check had found: %1.</source>
        <translation>La comprobación del almacenamiento había encontrado: %1.</translation>
    </message>
    <message>
        <source>The storage check had found nothing that keeps old contents.</source>
        <translation>La comprobación del almacenamiento no había encontrado nada que conserve contenidos antiguos.</translation>
    </message>
    <message>
        <source>Deleted and verified on the device: %1</source>
        <translation>Eliminado y verificado en el dispositivo: %1</translation>
    </message>
    <message>
        <source>Deleted and read back from the drive: %1</source>
        <translation>Eliminado y releído desde la unidad: %1</translation>
    </message>
    <message>
        <source>Deleted, but the overwrite went elsewhere: %1</source>
        <translation>Eliminado, pero la sobrescritura fue a otra parte: %1</translation>
    </message>
    <message>
        <source>Deleted, but not all overwritten: %1</source>
        <translation>Eliminado, pero no sobrescrito del todo: %1</translation>
    </message>
    <message>
        <source>Deleted, not verified: %1</source>
        <translation>Eliminado, sin verificar: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files: %2</source>
        <translation>%1 archivos eliminados: %2</translation>
    </message>
    <message>
        <source>%1 was deleted, but %2</source>
        <translation>%1 se ha eliminado, pero %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n verificado en el dispositivo</numerusform>
            <numerusform>%n verificados en el dispositivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back from the drive</source>
        <translation>
            <numerusform>%n releído desde la unidad</numerusform>
            <numerusform>%n releídos desde la unidad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten elsewhere</source>
        <translation>
            <numerusform>%n sobrescrito en otra parte</numerusform>
            <numerusform>%n sobrescritos en otra parte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not all overwritten</source>
        <translation>
            <numerusform>%n no sobrescrito del todo</numerusform>
            <numerusform>%n no sobrescritos del todo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not verified</source>
        <translation>
            <numerusform>%n sin verificar</numerusform>
            <numerusform>%n sin verificar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>; otro %n no se pudo verificar</numerusform>
            <numerusform>; otros %n no se pudieron verificar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was deleted, but its file system writes anew instead of in place: its old contents may remain in the file system&apos;s free space.</source>
        <translation>%1 se ha eliminado, pero su sistema de archivos escribe de nuevo en lugar de en el sitio: su contenido antiguo puede quedar en el espacio libre del sistema de archivos.</translation>
    </message>
    <message>
        <source>the disk is an image file read through the system&apos;s cache, and the image could not be read past it</source>
        <translation>el disco es un archivo de imagen leído a través de la caché del sistema, y la imagen no se pudo leer sin pasar por ella</translation>
    </message>
    <message>
        <source>the file system encrypts it, so it was read back through the file, not from the device</source>
        <translation>el sistema de archivos lo cifra, así que se releyó a través del archivo, no desde el dispositivo</translation>
    </message>
    <message>
        <source>the file system journals the file&apos;s data, so reading it back shows the system&apos;s cache, not the disk</source>
        <translation>el sistema de archivos registra en el diario los datos del archivo: la relectura muestra la caché del sistema, no el disco</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>the strip&apos;s summary of a run the user stopped</comment>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <comment>the strip&apos;s summary of a run whose process ended early</comment>
        <translation>Interrumpido</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n eliminado</numerusform>
            <numerusform>%n eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n verificado</numerusform>
            <numerusform>%n verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n releído</numerusform>
            <numerusform>%n releídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n movido</numerusform>
            <numerusform>%n movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n no sobrescrito</numerusform>
            <numerusform>%n no sobrescritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the strip&apos;s summary: files left as they were</comment>
        <translation>
            <numerusform>%n sin tocar</numerusform>
            <numerusform>%n sin tocar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: verified on the device</source>
        <translation>%1: verificado en el dispositivo</translation>
    </message>
    <message>
        <source>%1: read back from the drive, which holds the overwrite where the file&apos;s blocks are</source>
        <translation>%1: releído de la unidad, que guarda la sobrescritura donde están los bloques del archivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name and what its verdict leaves</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files selected</source>
        <translation>
            <numerusform>%1 de %n archivo seleccionado</numerusform>
            <numerusform>%1 de %n archivos seleccionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were deleted.</source>
        <translation>
            <numerusform>Se eliminó %n archivo.</numerusform>
            <numerusform>Se eliminaron los %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the old contents may still be on the disk</source>
        <translation>
            <numerusform>En %n de ellos el contenido anterior puede seguir en el disco</numerusform>
            <numerusform>En %n de ellos el contenido anterior puede seguir en el disco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the overwrite could not be verified</source>
        <translation>
            <numerusform>En %n de ellos no se pudo verificar la sobrescritura</numerusform>
            <numerusform>En %n de ellos no se pudo verificar la sobrescritura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the file system writes anew instead of in place: their old contents may remain in the file system&apos;s free space.</source>
        <translation>
            <numerusform>En %n de ellos el sistema de archivos escribe de nuevo en vez de en el mismo sitio: su contenido anterior puede quedar en el espacio libre del sistema de archivos.</numerusform>
            <numerusform>En %n de ellos el sistema de archivos escribe de nuevo en vez de en el mismo sitio: su contenido anterior puede quedar en el espacio libre del sistema de archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wipe Free Space overwrites what is left in the free blocks of the file system that holds %1.</source>
        <translation>«Borrar el espacio libre» sobrescribe lo que queda en los bloques libres del sistema de archivos que contiene %1.</translation>
    </message>
    <message>
        <source>%1: it was empty by its turn (another of its names may have been deleted first), so there was nothing to overwrite or read back.</source>
        <translation>%1: estaba vacío cuando le llegó el turno (quizá se borró antes otro de sus nombres), así que no había nada que sobrescribir ni releer.</translation>
    </message>
</context>
<context>
    <name>tarnex::DirectoryListBox</name>
    <message>
        <source>Folder above the open one</source>
        <translation>Carpeta por encima de la abierta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Carpeta abierta</translation>
    </message>
    <message>
        <source>Folder in the open one</source>
        <translation>Carpeta dentro de la abierta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>tarnex::FileListBox</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>tarnex::FreeSpaceWindow</name>
    <message>
        <source>Cannot wipe the free space of %1:</source>
        <translation>No se puede borrar el espacio libre de %1:</translation>
    </message>
    <message>
        <source>Overwriting the free space of %1…</source>
        <translation>Sobrescribiendo el espacio libre de %1…</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Detenido: se sobrescribieron %1 de espacio libre; los archivos de relleno ya no están.</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space</source>
        <translation>&amp;Borrar el espacio libre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The buttons of Wipe Free Space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Overwriting the journal of %1…</source>
        <translation>Sobrescribiendo el registro (journal) de %1…</translation>
    </message>
    <message>
        <source>journal: the pass failed: %1</source>
        <translation>journal: la pasada falló: %1</translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Solo se pueden destruir archivos de este equipo; no se abrieron:</translation>
    </message>
    <message>
        <source>Wipe Free Space…</source>
        <translation>Borrar el espacio libre…</translation>
    </message>
    <message>
        <source>Empty the Trash securely…</source>
        <translation>Vaciar la papelera de forma segura…</translation>
    </message>
    <message>
        <source>%1: Not listed, so not selected</source>
        <translation>%1: no aparece en la lista, así que no se selecciona</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Save Certificate</source>
        <translation>Guardar certificado</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;Web page (*.html)</source>
        <translation>Documento PDF (*.pdf);;Página web (*.html)</translation>
    </message>
</context>
<context>
    <name>tarnex::MessageDialog</name>
    <message>
        <source>Warning</source>
        <comment>the caption of a message box</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the caption of a message box</comment>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The three buttons may share a box: their &amp; letters must differ.</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>what the icon of an error box shows</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Stop &amp;Now</source>
        <extracomment>The buttons of the question of a stop: their &amp; letters must differ.</extracomment>
        <translation>&amp;Detener ahora</translation>
    </message>
    <message>
        <source>&amp;After This File</source>
        <translation>&amp;Tras este archivo</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space…</source>
        <extracomment>The buttons of the offer to wipe the free space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Borrar el espacio libre…</translation>
    </message>
    <message>
        <source>Not &amp;Now</source>
        <translation>A&amp;hora no</translation>
    </message>
    <message>
        <source>&amp;Save Certificate…</source>
        <extracomment>Beside OK in the outcome of a run: its &amp; letter must differ from every other button&apos;s.</extracomment>
        <translation>&amp;Guardar certificado…</translation>
    </message>
</context>
<context>
    <name>tarnex::ProgressWindow</name>
    <message>
        <source>Overwriting %1</source>
        <translation>Sobrescribiendo %1</translation>
    </message>
    <message>
        <source>Erasing… %1</source>
        <translation>Borrando… %1</translation>
    </message>
    <message>
        <source>%1 of %2 on the disk</source>
        <translation>%1 de %2 en el disco</translation>
    </message>
    <message>
        <source>All %1 files: %2 of %3</source>
        <translation>Los %1 archivos: %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Stopping after this file…</source>
        <translation>Deteniendo tras este archivo…</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (archivo %2 de %3)</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file being overwritten stays in its directory as &quot;~&quot;, partly overwritten.
After This File: stop once this file is deleted.
Continue: go on with every file.</source>
        <translation>¿Detener ya?

Detener ahora: el archivo que se está sobrescribiendo queda en su carpeta como «~», sobrescrito en parte.
Tras este archivo: detener cuando este archivo se haya eliminado.
Continuar: seguir con todos los archivos.</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file stays in its directory as &quot;~&quot;, partly overwritten.
Continue: go on until it is deleted.</source>
        <translation>¿Detener ya?

Detener ahora: el archivo queda en su carpeta como «~», sobrescrito en parte.
Continuar: seguir hasta que se elimine.</translation>
    </message>
</context>
</TS>
