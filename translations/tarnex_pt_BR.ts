<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Tarnex logo</source>
        <translation>Logotipo do Tarnex</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informações:</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>kind unknown</source>
        <translation>tipo desconhecido</translation>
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
        <translation>Disco: %1, número de série %2, %3 (%4). Sistema de arquivos: %5 em %6.</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was verified on the device</source>
        <translation>Excluído; a sobrescrita foi verificada no dispositivo</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was read back through the file</source>
        <translation>Excluído; a sobrescrita foi lida de volta pelo arquivo</translation>
    </message>
    <message>
        <source>Deleted; the overwrite went to other blocks: the old contents may remain in free blocks</source>
        <translation>Excluído; a sobrescrita foi para outros blocos: o conteúdo antigo pode permanecer em blocos livres</translation>
    </message>
    <message>
        <source>Deleted; some of the old blocks do not hold the pattern</source>
        <translation>Excluído; alguns dos blocos antigos não contêm o padrão</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Não excluído</translation>
    </message>
    <message>
        <source>Deleted; the overwrite could not be verified</source>
        <translation>Excluído; não foi possível verificar a sobrescrita</translation>
    </message>
    <message>
        <source>the files of a folder</source>
        <translation>os arquivos de uma pasta</translation>
    </message>
    <message>
        <source>the files of the Trash</source>
        <translation>os arquivos da Lixeira</translation>
    </message>
    <message>
        <source>the free space of a file system</source>
        <translation>o espaço livre de um sistema de arquivos</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>The free space of the file system was filled with files of a generated pattern, flushed to the device, and the files were removed. What the fill could not reach is given below with the figures.</source>
        <translation>O espaço livre do sistema de arquivos foi preenchido com arquivos de um padrão gerado, gravado no dispositivo, e os arquivos foram removidos. O que o preenchimento não alcançou está abaixo, com os números.</translation>
    </message>
    <message>
        <source>every overwritten block was read back</source>
        <translation>cada bloco sobrescrito foi lido de volta</translation>
    </message>
    <message>
        <source>nothing was read back; only the block maps before and after the overwrite were compared</source>
        <translation>nada foi lido de volta; só os mapas de blocos de antes e depois da sobrescrita foram comparados</translation>
    </message>
    <message>
        <source>samples of the overwritten blocks were read back, spread over the whole file; a block not read is not proven</source>
        <translation>amostras dos blocos sobrescritos, espalhadas pelo arquivo inteiro, foram lidas de volta; um bloco não lido não está provado</translation>
    </message>
    <message>
        <source>Each file was renamed to throwaway names, its data blocks were overwritten once, in place, with a generated pattern, and flushed to the device. Then the overwrite was verified (mode: %1): %2. Then the file was cut to zero length and its name erased. Where a step was not done, the file&apos;s line says so.</source>
        <translation>Cada arquivo foi renomeado com nomes descartáveis, seus blocos de dados foram sobrescritos uma vez, no lugar, com um padrão gerado, e gravados no dispositivo. Depois a sobrescrita foi verificada (modo: %1): %2. Depois o arquivo foi cortado para tamanho zero e seu nome apagado. Onde uma etapa não foi feita, a linha do arquivo o diz.</translation>
    </message>
    <message>
        <source>Spare cells of solid-state drives: such a drive writes an overwrite to cells of its own choosing, and older copies in its spare cells are out of reach of any overwrite and of this verification. (Stated for every disk that is solid-state or whose kind is unknown.)</source>
        <translation>Células de reserva de unidades de estado sólido: uma unidade assim grava a sobrescrita em células que ela escolhe, e cópias antigas em suas células de reserva ficam fora do alcance de qualquer sobrescrita e desta verificação. (Indicado para cada disco de estado sólido ou de tipo desconhecido.)</translation>
    </message>
    <message>
        <source>Remapped sectors and the disk&apos;s own caches: what a disk has moved away from its bad sectors is beyond what any program can write or read.</source>
        <translation>Setores remapeados e os caches do próprio disco: o que um disco moveu de seus setores defeituosos está além do que qualquer programa pode gravar ou ler.</translation>
    </message>
    <message>
        <source>Journal copies: the file system keeps a journal, which may hold copies of data or names written earlier; the overwrite does not reach it.</source>
        <translation>Cópias no journal: o sistema de arquivos mantém um journal, que pode guardar cópias de dados ou nomes gravados antes; a sobrescrita não o alcança.</translation>
    </message>
    <message>
        <source>Copy-on-write: the file system writes changes to new blocks, so the old blocks may remain until they are reused.</source>
        <translation>Cópia na gravação: o sistema de arquivos grava as mudanças em blocos novos, então os blocos antigos podem permanecer até serem reutilizados.</translation>
    </message>
    <message>
        <source>Snapshots: a snapshot of the file system or of the storage under it (a volume, a virtual machine&apos;s disk) taken before the run keeps the old contents.</source>
        <translation>Snapshots: um snapshot do sistema de arquivos ou do armazenamento abaixo dele (um volume, o disco de uma máquina virtual) feito antes da execução guarda o conteúdo antigo.</translation>
    </message>
    <message>
        <source>Shared blocks: blocks a file shared with other files stay with those files.</source>
        <translation>Blocos compartilhados: os blocos que um arquivo compartilhava com outros arquivos ficam com esses arquivos.</translation>
    </message>
    <message>
        <source>Storage out of reach: a network, user-space, union or memory file system decides itself where data goes; nothing on it was proven on a device.</source>
        <translation>Armazenamento fora de alcance: um sistema de arquivos de rede, de espaço do usuário, de união ou em memória decide ele mesmo para onde vão os dados; nada nele foi provado em um dispositivo.</translation>
    </message>
    <message>
        <source>Other names: a file had other names, which were not deleted.</source>
        <translation>Outros nomes: um arquivo tinha outros nomes, que não foram excluídos.</translation>
    </message>
    <message>
        <source>Space in use: the files that exist, and the free space the fill could not take (given above), were not overwritten; nor were copies of deleted files kept elsewhere (backups, other disks).</source>
        <translation>Espaço em uso: os arquivos existentes e o espaço livre que o preenchimento não conseguiu ocupar (indicado acima) não foram sobrescritos; nem as cópias de arquivos excluídos guardadas em outro lugar (backups, outros discos).</translation>
    </message>
    <message>
        <source>Other copies of a file: backups, copies that programs made (saved versions, caches, thumbnails, swap) and files with the same contents are not among the files listed.</source>
        <translation>Outras cópias de um arquivo: backups, cópias feitas por programas (versões salvas, caches, miniaturas, swap) e arquivos com o mesmo conteúdo não estão entre os arquivos listados.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) may have their old contents left on the disk, as their verdicts say.</source>
        <translation>
            <numerusform>%n arquivo pode ter seu conteúdo antigo no disco, como diz seu veredito.</numerusform>
            <numerusform>%n arquivos podem ter seu conteúdo antigo no disco, como dizem seus veredictos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be verified: nothing is proven of where their old contents went.</source>
        <translation>
            <numerusform>%n arquivo não pôde ser verificado: nada prova para onde foi seu conteúdo antigo.</numerusform>
            <numerusform>%n arquivos não puderam ser verificados: nada prova para onde foi seu conteúdo antigo.</numerusform>
        </translation>
    </message>
    <message>
        <source>checked on the device</source>
        <translation>verificado no dispositivo</translation>
    </message>
    <message>
        <source>checked through the file, past the cache</source>
        <translation>verificado pelo arquivo, sem o cache</translation>
    </message>
    <message>
        <source>checked by the block maps only</source>
        <translation>verificado só pelos mapas de blocos</translation>
    </message>
    <message>
        <source>nothing could be checked</source>
        <translation>nada pôde ser verificado</translation>
    </message>
    <message>
        <source>not overwritten: %1</source>
        <translation>não sobrescrito: %1</translation>
    </message>
    <message>
        <source>left as: %1</source>
        <translation>deixado como: %1</translation>
    </message>
    <message>
        <source>done: filled and given back</source>
        <translation>concluído: preenchido e devolvido</translation>
    </message>
    <message>
        <source>stopped by the user; the fill files are gone</source>
        <translation>parado pelo usuário; os arquivos de preenchimento foram removidos</translation>
    </message>
    <message>
        <source>refused: nothing was written</source>
        <translation>recusado: nada foi gravado</translation>
    </message>
    <message>
        <source>declined: nothing was written</source>
        <translation>declinado: nada foi gravado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Free before</source>
        <translation>Livre antes</translation>
    </message>
    <message>
        <source>Overwritten and flushed</source>
        <translation>Sobrescrito e gravado</translation>
    </message>
    <message>
        <source>Free when full, not reached</source>
        <translation>Livre quando cheio, não alcançado</translation>
    </message>
    <message>
        <source>Of that, the superuser&apos;s reserve</source>
        <translation>Disso, a reserva do superusuário</translation>
    </message>
    <message>
        <source>Free after</source>
        <translation>Livre depois</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Size of the files</source>
        <translation>Tamanho dos arquivos</translation>
    </message>
    <message>
        <source>Bytes checked</source>
        <translation>Bytes verificados</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>A execução</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <source>What was deleted</source>
        <translation>O que foi excluído</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Executado por</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (id de usuário %2)</translation>
    </message>
    <message>
        <source>On the host</source>
        <translation>No host</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>O relatório</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>%1 is there, but is no good signature of this report</source>
        <translation>%1 está lá, mas não é uma assinatura válida deste relatório</translation>
    </message>
    <message>
        <source>signed with the %1 key, in %2</source>
        <translation>assinado com a chave %1, em %2</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>não assinado</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>To check it</source>
        <translation>Para verificá-lo</translation>
    </message>
    <message>
        <source>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</source>
        <translation>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</translation>
    </message>
    <message>
        <source>The files</source>
        <translation>Os arquivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Certificate of deletion</source>
        <translation>Certificado de exclusão</translation>
    </message>
    <message>
        <source>What Tarnex did and what its verification proved, as its report records it. It claims compliance with no standard.</source>
        <translation>O que o Tarnex fez e o que sua verificação provou, como seu relatório registra. Não declara conformidade com nenhuma norma.</translation>
    </message>
    <message>
        <source>The free space</source>
        <translation>O espaço livre</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>What this does not reach</source>
        <translation>O que isto não alcança</translation>
    </message>
    <message>
        <source>tarnex: %1 is not whole, so no certificate was written: %2</source>
        <translation>tarnex: %1 não está íntegro, então nenhum certificado foi gravado: %2</translation>
    </message>
    <message>
        <source>tarnex: cannot write the certificate %1: %2</source>
        <translation>tarnex: não é possível gravar o certificado %1: %2</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <translation>Não é possível gravar o relatório %1: %2</translation>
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
        <translation>Informar, para cada arquivo, o que uma exclusão segura não conseguiria alcançar, e sair (0: nada encontrado, 1: algo encontrado, 2: um arquivo não pôde ser examinado).</translation>
    </message>
    <message>
        <source>tarnex: %1 needs at least one PATH</source>
        <translation>tarnex: %1 requer pelo menos um PATH</translation>
    </message>
    <message>
        <source>This is what an interrupted delete left, partly overwritten; &quot;tarnex --resume&quot; finishes that delete from where it stopped.</source>
        <translation>Isto é o que uma exclusão interrompida deixou, parcialmente sobrescrito; &quot;tarnex --resume&quot; termina essa exclusão de onde ela parou.</translation>
    </message>
    <message>
        <source>This name is the one a delete gives a file on its way out: it may be what an interrupted delete left, partly overwritten, of which no record is kept; deleting it (&quot;tarnex --delete&quot;) finishes that delete.</source>
        <translation>Este é o nome que uma exclusão dá a um arquivo na saída: pode ser o que uma exclusão interrompida deixou, parcialmente sobrescrito, sem registro guardado; excluí-lo (&quot;tarnex --delete&quot;) termina essa exclusão.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Um arquivo a selecionar ou uma pasta a abrir. Vários arquivos de uma mesma pasta são selecionados juntos.</translation>
    </message>
    <message>
        <source>Overwrite the free space of the file system that holds DIR, the one PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask).</source>
        <translation>Sobrescrever o espaço livre do sistema de arquivos que contém DIR, o único PATH, e sair (0: concluído, 1: falhou ou parado, 2: não é possível perguntar).</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it.</source>
        <translation>Exclui arquivos de modo que seu conteúdo e seus nomes sejam difíceis de recuperar.
Nada é excluído antes que você confirme.</translation>
    </message>
    <message>
        <source>Delete the given files without a window, after one question on the terminal. Exit code 0 when every file was deleted, 1 when any was not, 2 for a usage error.</source>
        <translation>Excluir os arquivos indicados sem janela, após uma pergunta no terminal. Código de saída 0 quando todos os arquivos foram excluídos, 1 quando algum não foi, 2 para erro de uso.</translation>
    </message>
    <message>
        <source>With --delete or --wipe-free-space: go ahead without asking; needed where there is no terminal to ask on.</source>
        <translation>Com --delete ou --wipe-free-space: prosseguir sem perguntar; necessário onde não há terminal para perguntar.</translation>
    </message>
    <message>
        <source>With --delete: one line for each file deleted.</source>
        <translation>Com --delete: uma linha para cada arquivo excluído.</translation>
    </message>
    <message>
        <source>--delete cannot be given with --check or --wipe-free-space</source>
        <translation>--delete não pode ser dado com --check ou --wipe-free-space</translation>
    </message>
    <message>
        <source>--verbose goes with --delete</source>
        <translation>--verbose acompanha --delete</translation>
    </message>
    <message>
        <source>--yes goes with --delete or --wipe-free-space</source>
        <translation>--yes acompanha --delete ou --wipe-free-space</translation>
    </message>
    <message>
        <source>--delete needs at least one file</source>
        <translation>--delete requer pelo menos um arquivo</translation>
    </message>
    <message>
        <source>With --delete: delete folders and everything in them.</source>
        <translation>Com --delete: excluir pastas e tudo o que há nelas.</translation>
    </message>
    <message>
        <source>With --delete: empty the Trash securely, with the trash folders of other mounted file systems that are yours.</source>
        <translation>Com --delete: esvaziar a lixeira com segurança, com as pastas de lixeira suas de outros sistemas de arquivos montados.</translation>
    </message>
    <message>
        <source>With --delete: how much of each overwrite is read back: sample (the default), full, or none (the block maps are still compared).</source>
        <translation>Com --delete: quanto de cada sobrescrita é relido: sample (o padrão), full ou none (os mapas de blocos ainda são comparados).</translation>
    </message>
    <message>
        <source>--%1 goes with --delete</source>
        <translation>--%1 acompanha --delete</translation>
    </message>
    <message>
        <source>--verify goes with --delete</source>
        <translation>--verify acompanha --delete</translation>
    </message>
    <message>
        <source>--report needs --delete or --wipe-free-space</source>
        <translation>--report requer --delete ou --wipe-free-space</translation>
    </message>
    <message>
        <source>--verify is sample, full or none, not &apos;%1&apos;</source>
        <translation>--verify é sample, full ou none, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--report needs a FILE, or - for standard output</source>
        <translation>--report requer um FILE, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Finish, without a window, every delete that was interrupted (by a kill, a crash or a power cut) and is kept in the journal of deletes under way. One line for each. Exit code 0 when all were finished.</source>
        <translation>Concluir, sem janela, cada exclusão interrompida (por um kill, uma falha ou uma queda de energia) que está no journal de exclusões em andamento. Uma linha para cada. Código de saída 0 quando todas foram concluídas.</translation>
    </message>
    <message>
        <source>--resume takes no files and no other mode</source>
        <translation>--resume não aceita arquivos nem outro modo</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Tente &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>With --delete: write one JSON object per file to FILE, or to standard output when FILE is -; with --wipe-free-space, one of its outcome.</source>
        <translation>Com --delete: gravar um objeto JSON por arquivo em FILE, ou na saída padrão quando FILE é -; com --wipe-free-space, um com o resultado.</translation>
    </message>
    <message>
        <source>Open the window on the parent of DIR and ask at once about deleting DIR with everything in it, as the file managers&apos; &quot;Shred Folder with Tarnex&quot; does.</source>
        <translation>Abrir a janela na pasta que contém DIR e perguntar na hora se deve excluir DIR com tudo o que há nela, como faz &quot;Triturar a pasta com o Tarnex&quot; dos gerenciadores de arquivos.</translation>
    </message>
    <message>
        <source>--wipe-free-space cannot be given with --check</source>
        <translation>--wipe-free-space não pode ser dado com --check</translation>
    </message>
    <message>
        <source>--wipe-free-space needs one directory</source>
        <translation>--wipe-free-space requer uma única pasta</translation>
    </message>
    <message>
        <source>With --delete --trash: only what has been in the Trash longer than DAYS days, by the date the Trash keeps for each; what has no readable date stays.</source>
        <translation>Com --delete --trash: somente o que está na lixeira há mais de DAYS dias, pela data que a lixeira guarda de cada item; o que não tem data legível fica.</translation>
    </message>
    <message>
        <source>With --older-than: a run of the timer: the report goes to a new file in the reports folder beside the journal, where reports older than 90 days are removed, and a desktop notification tells what was destroyed.</source>
        <translation>Com --older-than: uma execução do temporizador: o relatório vai para um arquivo novo na pasta de relatórios ao lado do diário, onde relatórios com mais de 90 dias são removidos, e uma notificação da área de trabalho diz o que foi destruído.</translation>
    </message>
    <message>
        <source>--older-than goes with --delete --trash</source>
        <translation>--older-than vai com --delete --trash</translation>
    </message>
    <message>
        <source>--scheduled goes with --older-than</source>
        <translation>--scheduled vai com --older-than</translation>
    </message>
    <message>
        <source>--scheduled writes its own report; leave out --report</source>
        <translation>--scheduled escreve seu próprio relatório; tire --report</translation>
    </message>
    <message>
        <source>--older-than is a number of days up to 36500, not &apos;%1&apos;</source>
        <translation>--older-than é um número de dias até 36500, não “%1”</translation>
    </message>
    <message>
        <source>With --report=FILE: sign the report, once it is closed, with the OpenSSH key KEY into FILE.sig (ssh-keygen -Y sign).</source>
        <translation>Com --report=FILE: assinar o relatório, depois de fechado, com a chave OpenSSH KEY em FILE.sig (ssh-keygen -Y sign).</translation>
    </message>
    <message>
        <source>Say whether REPORT is whole as it was written, naming the first line that was changed, removed or moved, and, when it is signed, with which key. Exit code 0 when it is whole (and with --signer, signed by one of them), 1 when not.</source>
        <translation>Dizer se REPORT está íntegro como foi gravado, indicando a primeira linha alterada, removida ou movida, e, se estiver assinado, com qual chave. Código de saída 0 se estiver íntegro (e com --signer, assinado por um deles), 1 se não.</translation>
    </message>
    <message>
        <source>With --check-report: the report must be signed by a key of this allowed signers file (as ssh-keygen reads it).</source>
        <translation>Com --check-report: o relatório deve estar assinado por uma chave deste arquivo de signatários permitidos (como o ssh-keygen o lê).</translation>
    </message>
    <message>
        <source>Render the whole report REPORT as a certificate of what was done and proven, as HTML on standard output or into the file of -o.</source>
        <translation>Apresentar o relatório íntegro REPORT como um certificado do que foi feito e provado, em HTML na saída padrão ou no arquivo de -o.</translation>
    </message>
    <message>
        <source>With --certificate: the file to write, a PDF when its name ends in .pdf, HTML when in .html or .htm.</source>
        <translation>Com --certificate: o arquivo a gravar, um PDF se o nome termina em .pdf, HTML se em .html ou .htm.</translation>
    </message>
    <message>
        <source>--sign needs --report=FILE, a file to sign</source>
        <translation>--sign requer --report=FILE, um arquivo para assinar</translation>
    </message>
    <message>
        <source>--sign needs a KEY</source>
        <translation>--sign requer uma KEY</translation>
    </message>
    <message>
        <source>--signer goes with --check-report</source>
        <translation>--signer vai com --check-report</translation>
    </message>
    <message>
        <source>-o goes with --certificate</source>
        <translation>-o vai com --certificate</translation>
    </message>
    <message>
        <source>--%1 takes no other mode</source>
        <translation>--%1 não aceita outro modo</translation>
    </message>
    <message>
        <source>--%1 needs one REPORT</source>
        <translation>--%1 requer um REPORT</translation>
    </message>
    <message>
        <source>--signer needs an ALLOWED_SIGNERS file</source>
        <translation>--signer requer um arquivo ALLOWED_SIGNERS</translation>
    </message>
    <message>
        <source>-o names a .pdf or .html file, not &apos;%1&apos;</source>
        <translation>-o indica um arquivo .pdf ou .html, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --delete -r or --trash: then overwrite the journal of each file system the deleted folders were on, which keeps their names; without the free space, which --wipe-free-space overwrites as well.</source>
        <translation>Com --delete -r ou --trash: depois sobrescreve o journal de cada sistema de arquivos em que estavam as pastas excluídas, que guarda os nomes delas; sem o espaço livre, que --wipe-free-space também sobrescreve.</translation>
    </message>
    <message>
        <source>--clean-journal goes with --delete -r or --trash</source>
        <translation>--clean-journal vai com --delete -r ou --trash</translation>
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
        <translation>Uso: %1 [opções] [PATH...]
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
        <translation>Com --delete: imprime apenas erros e a pergunta; sem progresso, sem resumo.</translation>
    </message>
    <message>
        <source>With --delete: change nothing; print what would be deleted, one path a line on standard output, and the findings on standard error. Exit code 0 when nothing stands in the way, 2 when something would be refused.</source>
        <translation>Com --delete: não altera nada; imprime o que seria excluído, um caminho por linha na saída padrão, e as constatações na saída de erro. Código de saída 0 quando nada impede, 2 quando algo seria recusado.</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file; with --resume, one per interrupted delete.</source>
        <translation>Com --check, imprime um objeto JSON por arquivo; com --resume, um por exclusão interrompida.</translation>
    </message>
    <message>
        <source>--quiet cannot be given with --verbose</source>
        <translation>--quiet não pode ser dado com --verbose</translation>
    </message>
    <message>
        <source>--dry-run changes nothing; leave out --report, --clean-journal and --scheduled</source>
        <translation>--dry-run não altera nada; omita --report, --clean-journal e --scheduled</translation>
    </message>
    <message>
        <source>--json goes with --check or --resume</source>
        <translation>--json vai com --check ou --resume</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete this file? [y/N] </source>
        <translation>Excluir este arquivo? [y/N] </translation>
    </message>
    <message>
        <source>Delete these %1 files? [y/N] </source>
        <translation>Excluir estes %1 arquivos? [y/N] </translation>
    </message>
    <message>
        <source>--delete needs at least one file
</source>
        <translation>--delete requer pelo menos um arquivo
</translation>
    </message>
    <message>
        <source>not on a terminal, so nothing to confirm with; give --yes to delete without asking
</source>
        <translation>não há terminal, então não há como confirmar; use --yes para excluir sem perguntar
</translation>
    </message>
    <message>
        <source>nothing was deleted
</source>
        <translation>nada foi excluído
</translation>
    </message>
    <message>
        <source>: deleted</source>
        <translation>: excluído</translation>
    </message>
    <message>
        <source> (%1 bytes of the old blocks do not hold the pattern)</source>
        <translation> (%1 bytes dos blocos antigos não contêm o padrão)</translation>
    </message>
    <message>
        <source>stopping after the file under way
</source>
        <translation>parando após o arquivo em andamento
</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>não é possível gravar o relatório %1: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be written completely
</source>
        <translation>não foi possível gravar o relatório %1 por completo
</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot delete %1: %2
</source>
        <translation>não é possível excluir %1: %2
</translation>
    </message>
    <message>
        <source>The files named above as not deletable are left as they are.
</source>
        <translation>Os arquivos indicados acima como não excluíveis ficam como estão.
</translation>
    </message>
</context>
<context>
    <name>DeleteTexts</name>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 arquivos</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>It was file %1 of %2</source>
        <translation>Era o arquivo %1 de %2</translation>
    </message>
    <message>
        <source>; none was deleted before it</source>
        <extracomment>Follows &quot;It was file 3 of 5&quot;.</extracomment>
        <translation>; nenhum foi excluído antes dele</translation>
    </message>
    <message>
        <source>; the file before it was deleted</source>
        <translation>; o arquivo anterior foi excluído</translation>
    </message>
    <message>
        <source>; the %1 files before it were deleted</source>
        <translation>; os %1 arquivos anteriores foram excluídos</translation>
    </message>
    <message>
        <source>, the one after it was left alone</source>
        <extracomment>Follows &quot;It was file 3 of 5; the 2 files before it were deleted&quot;.</extracomment>
        <translation>, o seguinte não foi tocado</translation>
    </message>
    <message>
        <source>, the %1 after it were left alone</source>
        <translation>, os %1 seguintes não foram tocados</translation>
    </message>
    <message>
        <source>Stopped after the file was deleted.</source>
        <translation>Parado depois que o arquivo foi excluído.</translation>
    </message>
    <message>
        <source>Stopped before the file was started; it was left as it was.</source>
        <translation>Parado antes de o arquivo ser iniciado; ele foi deixado como estava.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2.</source>
        <translation>Parado após %1 de %2.</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Excluídos: %1</translation>
    </message>
    <message>
        <source>Not started, left as they were: %1</source>
        <translation>Não iniciados, deixados como estavam: %1</translation>
    </message>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Excluir.. %1</translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Excluir.. %1 arquivos</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>cerca de %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>cerca de %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>cerca de %1 h %2 min restantes</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.
It is left in its directory as &quot;~&quot;, partly overwritten: %2 of %3 are on the disk. Run &quot;tarnex --resume&quot; or delete &quot;~&quot; to finish it.</source>
        <translation>Parado durante a sobrescrita de %1.
Ele fica na pasta como &quot;~&quot;, sobrescrito em parte: %2 de %3 estão no disco. Execute &quot;tarnex --resume&quot; ou exclua &quot;~&quot; para terminar.</translation>
    </message>
    <message>
        <source>Could not start the deleting process: %1</source>
        <translation>Não foi possível iniciar o processo de exclusão: %1</translation>
    </message>
    <message>
        <source>(less than 1% sampled)</source>
        <translation>(menos de 1% amostrado)</translation>
    </message>
    <message>
        <source>(%1% sampled)</source>
        <extracomment>%1 is a whole number of percent, of the file&apos;s old contents read back.</extracomment>
        <translation>(%1% amostrado)</translation>
    </message>
    <message>
        <source>During the delete another program saved a new file under the name %1; the file confirmed was destroyed, and that new file was left as it is.</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Durante a exclusão outro programa salvou um arquivo novo com o nome %1; o arquivo confirmado foi destruído, e esse arquivo novo foi deixado como está.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk; &quot;tarnex --wipe-free-space %1&quot; overwrites it there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>O arquivo confirmado pode ter ficado no espaço livre do seu disco; “tarnex --wipe-free-space %1” o sobrescreve lá.</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk. Wipe the free space of %1 now?</source>
        <translation>O arquivo confirmado pode ter ficado no espaço livre do seu disco. Apagar agora o espaço livre de %1?</translation>
    </message>
    <message>
        <source>moved: the file system wrote the overwrite to other blocks, so the old contents stay in blocks it now counts as free; &quot;tarnex --wipe-free-space %1&quot; overwrites them there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>moved: o sistema de arquivos gravou a sobrescrita em outros blocos, então o conteúdo antigo fica em blocos que agora conta como livres; &quot;tarnex --wipe-free-space %1&quot; os sobrescreve lá.</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>Nenhum arquivo selecionado </translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Excluído: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files</source>
        <translation>%1 arquivos excluídos</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <comment>the file being deleted, its number and how many</comment>
        <translation>%1 (arquivo %2 de %3)</translation>
    </message>
</context>
<context>
    <name>DirectoryReader</name>
    <message>
        <source>The directory holds more names than the list can show</source>
        <translation>A pasta contém mais nomes do que a lista pode mostrar</translation>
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
        <translation>O nome é uma pasta; só arquivos comuns são excluídos.</translation>
    </message>
    <message>
        <source>The name is a symbolic link; only plain files are deleted, never through a link.</source>
        <translation>O nome é um link simbólico; só arquivos comuns são excluídos, nunca através de um link.</translation>
    </message>
    <message>
        <source>The name is a FIFO (a named pipe); only plain files are deleted.</source>
        <translation>O nome é um FIFO (um pipe nomeado); só arquivos comuns são excluídos.</translation>
    </message>
    <message>
        <source>The name is a socket; only plain files are deleted.</source>
        <translation>O nome é um socket; só arquivos comuns são excluídos.</translation>
    </message>
    <message>
        <source>The name is a device; only plain files are deleted.</source>
        <translation>O nome é um dispositivo; só arquivos comuns são excluídos.</translation>
    </message>
    <message>
        <source>The name is not a plain file; only plain files are deleted.</source>
        <translation>O nome não é um arquivo comum; só arquivos comuns são excluídos.</translation>
    </message>
    <message>
        <source>Another program moved or replaced the file meanwhile.</source>
        <translation>Outro programa moveu ou substituiu o arquivo nesse meio-tempo.</translation>
    </message>
    <message>
        <source>The disk took no more data.</source>
        <translation>O disco não aceitou mais dados.</translation>
    </message>
    <message>
        <source>The path is too long, or does not end in the name of a file.</source>
        <translation>O caminho é longo demais ou não termina no nome de um arquivo.</translation>
    </message>
    <message>
        <source>It happened while the file&apos;s directory was opened.</source>
        <translation>Aconteceu ao abrir a pasta do arquivo.</translation>
    </message>
    <message>
        <source>It happened while the file was looked up.</source>
        <translation>Aconteceu ao procurar o arquivo.</translation>
    </message>
    <message>
        <source>It happened while the file was opened for writing.</source>
        <translation>Aconteceu ao abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>It happened while the file was renamed to a temporary name.</source>
        <translation>Aconteceu ao renomear o arquivo para um nome temporário.</translation>
    </message>
    <message>
        <source>It happened while the file was overwritten.</source>
        <translation>Aconteceu ao sobrescrever o arquivo.</translation>
    </message>
    <message>
        <source>It happened while the file was cut to zero length.</source>
        <translation>Aconteceu ao truncar o arquivo para o tamanho zero.</translation>
    </message>
    <message>
        <source>It happened while the file was erased.</source>
        <translation>Aconteceu ao apagar o arquivo.</translation>
    </message>
    <message>
        <source>It happened while the temporary name ~ was cleaned up.</source>
        <translation>Aconteceu ao limpar o nome temporário ~.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Unidade inválida</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Nothing was changed, except that the file&apos;s owner may now read and write it.</source>
        <translation>Nada foi alterado, exceto que o dono do arquivo agora pode lê-lo e gravá-lo.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has not been overwritten.</source>
        <translation>O arquivo agora se chama ~~~~~~~~.~~~ e não foi sobrescrito.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has not been overwritten.</source>
        <translation>O arquivo agora se chama ~ e não foi sobrescrito.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been partly overwritten.</source>
        <translation>O arquivo agora se chama ~ e foi sobrescrito em parte.</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been overwritten.</source>
        <translation>O arquivo agora se chama ~ e foi sobrescrito.</translation>
    </message>
    <message>
        <source>The file&apos;s contents were destroyed and its name is gone; only the clean-up of the last temporary name failed.</source>
        <translation>O conteúdo do arquivo foi destruído e seu nome sumiu; só a limpeza do último nome temporário falhou.</translation>
    </message>
    <message>
        <source>The file, or a directory on its path, does not exist.</source>
        <translation>O arquivo, ou uma pasta em seu caminho, não existe.</translation>
    </message>
    <message>
        <source>A name on the path is not a directory.</source>
        <translation>Um nome no caminho não é uma pasta.</translation>
    </message>
    <message>
        <source>The name or the path is too long.</source>
        <translation>O nome ou o caminho é longo demais.</translation>
    </message>
    <message>
        <source>The file system refused the request as invalid.</source>
        <translation>O sistema de arquivos recusou o pedido como inválido.</translation>
    </message>
    <message>
        <source>This program has too many files open.</source>
        <translation>Este programa tem arquivos abertos demais.</translation>
    </message>
    <message>
        <source>The system has too many files open.</source>
        <translation>O sistema tem arquivos abertos demais.</translation>
    </message>
    <message>
        <source>You do not have permission for the file or its directory.</source>
        <translation>Você não tem permissão para o arquivo ou sua pasta.</translation>
    </message>
    <message>
        <source>The system does not permit it: the file or its directory may be immutable or append-only, or belong to another user.</source>
        <translation>O sistema não permite: o arquivo ou sua pasta pode ser imutável ou somente de acréscimo, ou pertencer a outro usuário.</translation>
    </message>
    <message>
        <source>Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).</source>
        <translation>Outro arquivo já tem um dos nomes temporários (~~~~~~~~.~~~ ou ~).</translation>
    </message>
    <message>
        <source>The file system is mounted read-only.</source>
        <translation>O sistema de arquivos está montado somente para leitura.</translation>
    </message>
    <message>
        <source>The name is a directory.</source>
        <translation>O nome é uma pasta.</translation>
    </message>
    <message>
        <source>The name is a symbolic link, or the path has too many of them.</source>
        <translation>O nome é um link simbólico, ou o caminho tem links demais.</translation>
    </message>
    <message>
        <source>The directory is not empty.</source>
        <translation>A pasta não está vazia.</translation>
    </message>
    <message>
        <source>The device is not there or not ready.</source>
        <translation>O dispositivo não está presente ou não está pronto.</translation>
    </message>
    <message>
        <source>The names are on different file systems.</source>
        <translation>Os nomes estão em sistemas de arquivos diferentes.</translation>
    </message>
    <message>
        <source>The file or its device is in use.</source>
        <translation>O arquivo ou seu dispositivo está em uso.</translation>
    </message>
    <message>
        <source>The file is a program that is running.</source>
        <translation>O arquivo é um programa em execução.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>Sua cota de disco se esgotou.</translation>
    </message>
    <message>
        <source>The file is too large for the file system.</source>
        <translation>O arquivo é grande demais para o sistema de arquivos.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>O disco relatou um erro de entrada/saída.</translation>
    </message>
    <message>
        <source>Another program holds a lock or lease on the file.</source>
        <translation>Outro programa mantém uma trava ou concessão sobre o arquivo.</translation>
    </message>
    <message>
        <source>The system is out of memory.</source>
        <translation>O sistema está sem memória.</translation>
    </message>
    <message>
        <source>The file&apos;s handle on the network file system is no longer valid.</source>
        <translation>O identificador do arquivo no sistema de arquivos de rede não é mais válido.</translation>
    </message>
    <message>
        <source>The file system does not support this operation.</source>
        <translation>O sistema de arquivos não dá suporte a esta operação.</translation>
    </message>
    <message>
        <source>The network file system could not be reached.</source>
        <translation>Não foi possível alcançar o sistema de arquivos de rede.</translation>
    </message>
    <message>
        <source>The system reported error %1 (%2).</source>
        <translation>O sistema relatou o erro %1 (%2).</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted; that new file was left as it is.</source>
        <translation>Outro programa salvou um arquivo novo com o nome do arquivo enquanto ele era excluído; esse arquivo novo foi deixado como está.</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and could not be given its name back.</source>
        <translation>Outro programa salvou um arquivo novo com o nome do arquivo enquanto ele era excluído, e esse arquivo novo foi renomeado por engano para ~~~~~~~~.~~~ ou ~ e não foi possível devolver seu nome.</translation>
    </message>
    <message>
        <source>Another program put a file of its own under the temporary name, and that file was erased instead.</source>
        <translation>Outro programa colocou um arquivo próprio com o nome temporário, e foi esse arquivo que acabou apagado no lugar.</translation>
    </message>
    <message>
        <source>The file system can rename the file only by replacing whatever has the new name, and cannot give it a second name either; so as not to replace another program&apos;s file, it was not renamed.</source>
        <translation>O sistema de arquivos só consegue renomear o arquivo substituindo o que tiver o nome novo, e também não consegue dar a ele um segundo nome; para não substituir o arquivo de outro programa, ele não foi renomeado.</translation>
    </message>
    <message>
        <source>The file&apos;s owner may now read and write it: its permissions could not be set back.</source>
        <translation>O dono do arquivo agora pode lê-lo e gravá-lo: não foi possível restaurar suas permissões.</translation>
    </message>
    <message>
        <source>The file has lost its set-group-ID bit, which the system removes when a user outside the file&apos;s group changes its permissions.</source>
        <translation>O arquivo perdeu seu bit set-group-ID, que o sistema remove quando um usuário de fora do grupo do arquivo altera suas permissões.</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set back as they were.</source>
        <translation>Não foi possível restaurar as permissões do arquivo como estavam.</translation>
    </message>
    <message>
        <source>Nothing was changed, except the file&apos;s permissions.</source>
        <translation>Nada foi alterado, exceto as permissões do arquivo.</translation>
    </message>
    <message>
        <source>The file still has its name and has been partly overwritten.</source>
        <translation>O arquivo ainda tem seu nome e foi sobrescrito em parte.</translation>
    </message>
    <message>
        <source>The file still has its name and has been overwritten.</source>
        <translation>O arquivo ainda tem seu nome e foi sobrescrito.</translation>
    </message>
    <message>
        <source>The file still has its name; it has been overwritten and cut to zero length.</source>
        <translation>O arquivo ainda tem seu nome; foi sobrescrito e truncado para o tamanho zero.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been partly overwritten.</source>
        <translation>O arquivo agora se chama ~~~~~~~~.~~~ e foi sobrescrito em parte.</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been overwritten.</source>
        <translation>O arquivo agora se chama ~~~~~~~~.~~~ e foi sobrescrito.</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has taken it away from the name it had.</source>
        <translation>O arquivo não foi sobrescrito; outro programa o tirou do nome que ele tinha.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has taken it away from the name it had.</source>
        <translation>O arquivo foi sobrescrito; outro programa o tirou do nome que ele tinha.</translation>
    </message>
    <message>
        <source>The file has been overwritten and cut to zero length, under a name another program gave it.</source>
        <translation>O arquivo foi sobrescrito e truncado para o tamanho zero, com um nome que outro programa lhe deu.</translation>
    </message>
    <message>
        <source>The file&apos;s old contents were overwritten and cut to zero length, and no name is left that leads to them.</source>
        <translation>O conteúdo antigo do arquivo foi sobrescrito e truncado para o tamanho zero, e não resta nenhum nome que leve a ele.</translation>
    </message>
    <message>
        <source>It happened while the journal of deletes under way was read or written.</source>
        <translation>Aconteceu ao ler ou gravar o journal de exclusões em andamento.</translation>
    </message>
    <message>
        <source>Another program kept writing to the file while it was overwritten; so as not to cut it with that program&apos;s data still on the disk, it was left under the temporary name. Close that program and delete the file again.</source>
        <translation>Outro programa continuou gravando no arquivo enquanto ele era sobrescrito; para não cortá-lo com os dados desse programa ainda no disco, ele foi deixado com o nome temporário. Feche esse programa e exclua o arquivo novamente.</translation>
    </message>
    <message>
        <source>Something is mounted on this name (another file system, or a bind mount of a folder or a file); a delete never crosses into it.</source>
        <translation>Há algo montado neste nome (outro sistema de arquivos, ou uma montagem bind de uma pasta ou de um arquivo); uma exclusão nunca entra nele.</translation>
    </message>
    <message>
        <source>The name now holds another file than the one confirmed: another program replaced or moved the file after the delete was confirmed. What the name holds now was left as it is.</source>
        <translation>O nome agora tem outro arquivo que não o confirmado: outro programa substituiu ou moveu o arquivo depois que a exclusão foi confirmada. O que o nome tem agora foi deixado como está.</translation>
    </message>
    <message>
        <source>New entries appeared in this folder while it was being deleted: another program put them there, and they were left as they are, with the folder.</source>
        <translation>Novas entradas apareceram nesta pasta enquanto ela era excluída: outro programa as colocou ali, e elas ficaram como estão, com a pasta.</translation>
    </message>
    <message>
        <source>This file was left as it was.</source>
        <translation>Este arquivo foi deixado como estava.</translation>
    </message>
</context>
<context>
    <name>FolderDeleteCommand</name>
    <message>
        <source>nothing is deleted without a terminal to confirm on; add --yes to delete without asking</source>
        <translation>nada é excluído sem um terminal para confirmar; adicione --yes para excluir sem perguntar</translation>
    </message>
    <message>
        <source>Delete? [y/N] </source>
        <translation>Excluir? [y/N] </translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Esvaziar a lixeira com segurança: </translation>
    </message>
    <message>
        <source>file </source>
        <translation>arquivo </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>--delete needs a path, or --trash</source>
        <translation>--delete requer um caminho, ou --trash</translation>
    </message>
    <message>
        <source>cannot delete </source>
        <translation>não é possível excluir </translation>
    </message>
    <message>
        <source>: it is a folder; add -r to delete it and everything in it</source>
        <translation>: é uma pasta; adicione -r para excluí-la com tudo o que contém</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nada foi excluído.</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>A lixeira está vazia.</translation>
    </message>
    <message>
        <source>old contents may remain on the disk of </source>
        <translation>conteúdos antigos podem permanecer no disco de </translation>
    </message>
    <message>
        <source> (the overwrite went elsewhere or did not reach them)</source>
        <translation> (a sobrescrita foi para outro lugar ou não os alcançou)</translation>
    </message>
    <message>
        <source>Deleted </source>
        <translation>Excluído: </translation>
    </message>
    <message>
        <source>the report could not be written completely</source>
        <translation>não foi possível gravar o relatório por completo</translation>
    </message>
    <message>
        <source>stopped; not started: </source>
        <translation>parado; não iniciados: </translation>
    </message>
    <message>
        <source>: the folder changed after it was counted; nothing of it was deleted</source>
        <translation>: a pasta mudou depois de contada; nada dela foi excluído</translation>
    </message>
    <message>
        <source>cannot write the report </source>
        <translation>não é possível gravar o relatório </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>Left in the Trash: %1 (%2 newer, %3 without a readable date of deletion).</source>
        <translation>Ficam na lixeira: %1 (%2 mais recentes, %3 sem data de exclusão legível).</translation>
    </message>
    <message>
        <source>Kept %1: it has no readable information file (.trashinfo).</source>
        <translation>Mantido %1: não tem arquivo de informação (.trashinfo) legível.</translation>
    </message>
    <message>
        <source>Kept %1: its information file (.trashinfo) has no readable date of deletion.</source>
        <translation>Mantido %1: seu arquivo de informação (.trashinfo) não tem data de exclusão legível.</translation>
    </message>
    <message>
        <source>Nothing in the Trash is older than %1.</source>
        <translation>Nada na lixeira tem mais de %1.</translation>
    </message>
    <message>
        <source>The Trash was emptied securely of what was older than %1: %2.</source>
        <translation>A lixeira foi esvaziada com segurança do que tinha mais de %1: %2.</translation>
    </message>
    <message>
        <source>Emptying the Trash of what was older than %1 did not end well; the report is %2.</source>
        <translation>O esvaziamento da lixeira do que tinha mais de %1 não terminou bem; o relatório é %2.</translation>
    </message>
    <message>
        <source>Deleted %1 older than %2: %3.</source>
        <translation>Excluídos %1 com mais de %2: %3.</translation>
    </message>
    <message>
        <source>no folder for the report: neither XDG_STATE_HOME nor HOME is set</source>
        <translation>nenhuma pasta para o relatório: nem XDG_STATE_HOME nem HOME está definido</translation>
    </message>
    <message>
        <source>Empty the Trash securely of what is older than %1: %2</source>
        <translation>Esvaziar a lixeira com segurança do que tem mais de %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>Old contents may remain on the disk of %1 of the folder: the overwrite went elsewhere or did not reach them.</source>
        <translation>Conteúdos antigos podem permanecer no disco de %1 da pasta: a sobrescrita foi para outro lugar ou não os alcançou.</translation>
    </message>
    <message>
        <source>%1 changed after it was counted; nothing of it was deleted.</source>
        <translation>%1 mudou depois de contado; nada dele foi excluído.</translation>
    </message>
    <message>
        <source>the Trash</source>
        <translation>a lixeira</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>A lixeira está vazia.</translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>Esvaziar a lixeira com segurança: </translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Excluído: %1.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1, at file %2 of %3: %4.</source>
        <translation>O processo de exclusão terminou durante a exclusão de %1, no arquivo %2 de %3: %4.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>O processo de exclusão terminou durante a exclusão de %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <translation>Ficou em seu diretório como &quot;%1&quot;: pelo menos %2 de %3 estão sobrescritos no disco.</translation>
    </message>
    <message>
        <source>Destroyed: %1 of %2. Left: %3, and the folders that hold them.</source>
        <translation>Destruídos: %1 de %2. Restam: %3 e as pastas que os contêm.</translation>
    </message>
    <message>
        <source>Empty the Trash again to destroy what is left.</source>
        <translation>Esvazie a lixeira de novo para destruir o que restou.</translation>
    </message>
    <message>
        <source>Delete %1 again to destroy what is left.</source>
        <translation>Exclua %1 de novo para destruir o que restou.</translation>
    </message>
    <message>
        <source>Finish the file left as &quot;%1&quot; now?</source>
        <translation>Concluir agora o arquivo que ficou como &quot;%1&quot;?</translation>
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
        <translation> arquivo</translation>
    </message>
    <message>
        <source> files</source>
        <translation> arquivos</translation>
    </message>
    <message>
        <source> folder</source>
        <translation> pasta</translation>
    </message>
    <message>
        <source> folders</source>
        <translation> pastas</translation>
    </message>
    <message>
        <source> in </source>
        <translation> em </translation>
    </message>
    <message>
        <source>Delete.. </source>
        <translation>Excluir.. </translation>
    </message>
    <message>
        <source>and everything in it: </source>
        <translation>e tudo o que há nela: </translation>
    </message>
    <message>
        <source>: not a folder (a link is never followed)</source>
        <translation>: não é uma pasta (um link nunca é seguido)</translation>
    </message>
    <message>
        <source>: the root directory is never deleted</source>
        <translation>: o diretório raiz nunca é excluído</translation>
    </message>
    <message>
        <source>: your home directory, and every folder that holds it, is never deleted</source>
        <translation>: sua pasta pessoal, e toda pasta que a contém, nunca é excluída</translation>
    </message>
    <message>
        <source>: other file systems are mounted in it, and a delete never crosses into them:</source>
        <translation>: há outros sistemas de arquivos montados nela, e uma exclusão nunca entra neles:</translation>
    </message>
    <message>
        <source>Destroyed: </source>
        <translation>Destruídos: </translation>
    </message>
    <message>
        <source>Left: </source>
        <translation>Restantes: </translation>
    </message>
    <message>
        <source>Stopped after the file under way.</source>
        <translation>Parado após o arquivo em andamento.</translation>
    </message>
    <message>
        <source>It is now at </source>
        <translation>Agora está em </translation>
    </message>
    <message>
        <source> of the folder cannot be deleted, so nothing is:</source>
        <translation> da pasta não podem ser excluídos, então nada é:</translation>
    </message>
    <message>
        <source>and </source>
        <translation>e mais </translation>
    </message>
    <message>
        <source> more</source>
        <translation> a mais</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Left as it is: %1, though the desktop may list its files as trashed: %2 is not a shared folder with the sticky bit, so any user could have put it there.</source>
        <extracomment>%1 is the trash directory, %2 the shared folder that holds it.</extracomment>
        <translation>Deixado como está: %1, embora a área de trabalho possa listar seus arquivos como na lixeira: %2 não é uma pasta compartilhada com o bit sticky, então qualquer usuário poderia tê-lo colocado ali.</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWindow</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Apagar espaço livre</translation>
    </message>
    <message>
        <source>Looking at the file system...</source>
        <translation>Examinando o sistema de arquivos...</translation>
    </message>
    <message>
        <source>Free space overwritten</source>
        <translation>Espaço livre sobrescrito</translation>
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
        <translation>sim</translation>
    </message>
    <message>
        <source>tarnex: cannot wipe the free space of %1: %2</source>
        <translation>tarnex: não é possível apagar o espaço livre de %1: %2</translation>
    </message>
    <message>
        <source>not asking without a terminal; give --yes to go ahead</source>
        <translation>sem terminal não há pergunta; use --yes para prosseguir</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Parado: %1 de espaço livre foram sobrescritos; os arquivos de preenchimento foram removidos.</translation>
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
        <translation>tipo desconhecido</translation>
    </message>
    <message>
        <source>Not reached: the file system&apos;s journal (%1), which holds recent changes to names and other records.</source>
        <translation>Não alcançado: o journal do sistema de arquivos (%1), que guarda as alterações recentes de nomes e outros registros.</translation>
    </message>
    <message>
        <source>Not reached: this file system also writes file data to its journal, where copies of old contents may stay.</source>
        <translation>Não alcançado: este sistema de arquivos também grava os dados dos arquivos no seu journal, onde podem ficar cópias de conteúdos antigos.</translation>
    </message>
    <message>
        <source>Not reached: blocks this copy-on-write file system still keeps in use, for snapshots or for files that share them.</source>
        <translation>Não alcançado: os blocos que este sistema de arquivos de cópia na gravação ainda mantém em uso, para snapshots ou para arquivos que os compartilham.</translation>
    </message>
    <message>
        <source>Not reached: the lower layer of this overlay; only its upper layer&apos;s file system is filled.</source>
        <translation>Não alcançado: a camada inferior deste overlay; só o sistema de arquivos da sua camada superior é preenchido.</translation>
    </message>
    <message>
        <source>Not reached: the solid-state drive&apos;s spare cells, which the drive manages itself; only the drive&apos;s own erase reaches them.</source>
        <translation>Não alcançado: as células de reserva da unidade de estado sólido, que a própria unidade gerencia; só o apagamento da própria unidade as alcança.</translation>
    </message>
    <message>
        <source>too little free space for a trial</source>
        <translation>espaço livre pequeno demais para um teste</translation>
    </message>
    <message>
        <source>measured with a trial write of %1</source>
        <translation>medido com uma gravação de teste de %1</translation>
    </message>
    <message>
        <source>assumed for a solid-state drive; %1</source>
        <translation>suposto para uma unidade de estado sólido; %1</translation>
    </message>
    <message>
        <source>assumed for a hard disk; %1</source>
        <translation>suposto para um disco rígido; %1</translation>
    </message>
    <message>
        <source>Overwrite the free space (%1) of the file system that holds %2 (%3)?</source>
        <translation>Sobrescrever o espaço livre (%1) do sistema de arquivos que contém %2 (%3)?</translation>
    </message>
    <message>
        <source>While it runs, other programs writing to that file system may see &quot;disk full&quot;.</source>
        <translation>Enquanto estiver em andamento, outros programas que gravam nesse sistema de arquivos podem ver &quot;disco cheio&quot;.</translation>
    </message>
    <message>
        <source>At %1 (%2) that is expected to take about %3.</source>
        <translation>A %1 (%2), isso deve levar cerca de %3.</translation>
    </message>
    <message>
        <source>Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.</source>
        <translation>Foram sobrescritos %1 de espaço livre do sistema de arquivos que contém %2 (%3) em %4, a %5.</translation>
    </message>
    <message>
        <source>The file system was full for %1.</source>
        <translation>O sistema de arquivos ficou cheio por %1.</translation>
    </message>
    <message>
        <source>Free space: %1 before, %2 after.</source>
        <translation>Espaço livre: %1 antes, %2 depois.</translation>
    </message>
    <message>
        <source>Not reached: %1 reserved for the superuser, which only root can overwrite.</source>
        <translation>Não alcançado: %1 reservados ao superusuário, que só o root pode sobrescrever.</translation>
    </message>
    <message>
        <source>Not reached: %1 beyond your disk quota.</source>
        <translation>Não alcançado: %1 além da sua cota de disco.</translation>
    </message>
    <message>
        <source>Not reached: %1 that the file system keeps for its own records.</source>
        <translation>Não alcançado: %1 que o sistema de arquivos guarda para seus próprios registros.</translation>
    </message>
    <message>
        <source>Overwritten %1 of %2 free (%3)</source>
        <translation>Sobrescritos %1 de %2 livres (%3)</translation>
    </message>
    <message>
        <source>tarnex: cannot write the report to %1: %2</source>
        <translation>tarnex: não é possível gravar o relatório em %1: %2</translation>
    </message>
    <message>
        <source>It is on a network file system, whose blocks are on another machine.</source>
        <translation>Está em um sistema de arquivos de rede, cujos blocos ficam em outra máquina.</translation>
    </message>
    <message>
        <source>It is on a file system in memory, which filling would take from the programs that run.</source>
        <translation>Está em um sistema de arquivos na memória, e preenchê-lo tiraria memória dos programas em execução.</translation>
    </message>
    <message>
        <source>tarnex: --wipe-free-space needs a directory, and %1 is none</source>
        <translation>tarnex: --wipe-free-space requer uma pasta, e %1 não é uma</translation>
    </message>
    <message>
        <source>tarnex: the report %1 could not be written completely</source>
        <translation>tarnex: o relatório %1 não pôde ser gravado por completo</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation>Falha inesperada de tipo desconhecido</translation>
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
        <translation>tipo desconhecido</translation>
    </message>
    <message>
        <source>journal: this file system (%1) keeps none.</source>
        <translation>journal: este sistema de arquivos (%1) não mantém nenhum.</translation>
    </message>
    <message>
        <source>journal: not reached; this file system (%1) keeps it on another device, which no write here goes through.</source>
        <translation>journal: não alcançado; este sistema de arquivos (%1) o mantém em outro dispositivo, pelo qual nenhuma escrita daqui passa.</translation>
    </message>
    <message>
        <source>journal: not reached; Tarnex cannot tell where this file system (%1) keeps it, nor go round it.</source>
        <translation>journal: não alcançado; o Tarnex não sabe onde este sistema de arquivos (%1) o mantém, nem consegue dar a volta nele.</translation>
    </message>
    <message>
        <source>about %1, estimated: only root can read its size</source>
        <translation>cerca de %1, estimado: só o root pode ler o tamanho</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own.</source>
        <translation>Depois o journal (%1), que guarda os nomes dos arquivos excluídos, é sobrescrito dando uma volta nele com escritas do próprio Tarnex.</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own; that is expected to take about %2.</source>
        <translation>Depois o journal (%1), que guarda os nomes dos arquivos excluídos, é sobrescrito dando uma volta nele com escritas do próprio Tarnex; isso deve levar cerca de %2.</translation>
    </message>
    <message>
        <source>journal: stopped after %1 of %2 went through it; the names it keeps may remain.</source>
        <translation>journal: parado depois de passar %1 de %2 por ele; os nomes que guarda podem permanecer.</translation>
    </message>
    <message>
        <source>journal: %1 of %2 written through it in %3 (%4), in %5 commits.</source>
        <translation>journal: %1 de %2 escritos através dele em %3 (%4), em %5 confirmações.</translation>
    </message>
    <message>
        <source>journal: not read back; the device could not be read (%1).</source>
        <translation>journal: não relido; não foi possível ler o dispositivo (%1).</translation>
    </message>
    <message>
        <source>journal: not read back; reading it from the device takes root.</source>
        <translation>journal: não relido; lê-lo do dispositivo exige root.</translation>
    </message>
    <message>
        <source>journal: not overwritten; read back %1 from the device, %2 of the %3 deleted names are still there.</source>
        <translation>journal: não sobrescrito; relidos %1 do dispositivo, %2 dos %3 nomes excluídos ainda estão lá.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device, none of the %2 deleted names is left.</source>
        <translation>journal: sobrescrito; relidos %1 do dispositivo, não resta nenhum dos %2 nomes excluídos.</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device.</source>
        <translation>journal: sobrescrito; relidos %1 do dispositivo.</translation>
    </message>
    <message>
        <source>Journal: %1 of %2 written through it (%3)</source>
        <translation>Journal: %1 de %2 escritos através dele (%3)</translation>
    </message>
    <message>
        <source>The file system&apos;s journal may still keep the deleted names. To overwrite it: tarnex --wipe-free-space &apos;%1&apos; (the free space too), or add --clean-journal to the delete next time.</source>
        <translation>O journal do sistema de arquivos ainda pode guardar os nomes excluídos. Para sobrescrevê-lo: tarnex --wipe-free-space &apos;%1&apos; (o espaço livre também), ou acrescente --clean-journal à exclusão da próxima vez.</translation>
    </message>
    <message>
        <source>The journal of the file system that holds %1 may still keep the deleted names. Clean the journal now? Wipe Free Space overwrites it after the free space.</source>
        <translation>O journal do sistema de arquivos que contém %1 ainda pode guardar os nomes excluídos. Limpar o journal agora? “Apagar espaço livre” o sobrescreve depois do espaço livre.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Double-click or press Enter on a directory to open it</source>
        <translation>Clique duas vezes em uma pasta ou pressione Enter para abri-la</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Select files and press Delete to shred them</source>
        <translation>Selecione arquivos e pressione Excluir para destruí-los</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a command: delete the selected files</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>Excluir arquivos</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the clock field that shows today&apos;s date</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the clock field that shows the time of day</comment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>About</source>
        <comment>a command: show the product information</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close tarnex</source>
        <translation>Fechar o tarnex</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Deleting</source>
        <comment>the caption of the window shown while files are deleted</comment>
        <translation>Excluindo</translation>
    </message>
    <message>
        <source>Overwriting the file...</source>
        <translation>Sobrescrevendo o arquivo...</translation>
    </message>
    <message>
        <source>Overwrite progress</source>
        <translation>Progresso da sobrescrita</translation>
    </message>
    <message>
        <source>Progress of all the files</source>
        <translation>Progresso de todos os arquivos</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>the report is empty</source>
        <translation>o relatório está vazio</translation>
    </message>
    <message>
        <source>line %1 is not a line of a report</source>
        <translation>a linha %1 não é uma linha de relatório</translation>
    </message>
    <message>
        <source>line %1 has no hash of the line before it</source>
        <translation>a linha %1 não tem o hash da linha anterior</translation>
    </message>
    <message>
        <source>line 1 is not the report&apos;s first line: a line before it was removed, or it was changed or moved</source>
        <translation>a linha 1 não é a primeira linha do relatório: uma linha antes dela foi removida, ou ela foi alterada ou movida</translation>
    </message>
    <message>
        <source>line %1 does not follow line %2: one of them was changed, or a line between them removed, or lines were moved</source>
        <translation>a linha %1 não segue a linha %2: uma delas foi alterada, uma linha entre elas removida, ou linhas foram movidas</translation>
    </message>
    <message>
        <source>the closing line %1 does not match the lines before it: a line was changed, removed or moved</source>
        <translation>a linha de fechamento %1 não corresponde às linhas anteriores: uma linha foi alterada, removida ou movida</translation>
    </message>
    <message>
        <source>line %1 comes after the report&apos;s closing line</source>
        <translation>a linha %1 vem depois da linha de fechamento do relatório</translation>
    </message>
    <message>
        <source>the report has no closing line after line %1: the run was cut short, or its end was removed</source>
        <translation>o relatório não tem linha de fechamento depois da linha %1: a execução foi interrompida, ou seu final foi removido</translation>
    </message>
    <message>
        <source>cannot read the report %1: %2</source>
        <translation>não é possível ler o relatório %1: %2</translation>
    </message>
    <message>
        <source>%1: not whole: %2</source>
        <translation>%1: não está íntegro: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: whole, %n line(s) and the closing line; SHA-256 %2</source>
        <translation>
            <numerusform>%1: íntegro, %n linha e a linha de fechamento; SHA-256 %2</numerusform>
            <numerusform>%1: íntegro, %n linhas e a linha de fechamento; SHA-256 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not signed</source>
        <translation>%1: não assinado</translation>
    </message>
    <message>
        <source>%1: signed with the %2 key; whose key it is was not checked (give --signer=ALLOWED_SIGNERS)</source>
        <translation>%1: assinado com a chave %2; de quem é a chave não foi verificado (informe --signer=ALLOWED_SIGNERS)</translation>
    </message>
    <message>
        <source>%1: signed by %2 with the %3 key</source>
        <translation>%1: assinado por %2 com a chave %3</translation>
    </message>
</context>
<context>
    <name>ReportSignature</name>
    <message>
        <source>cannot run ssh-keygen: %1 (the package openssh-client has it)</source>
        <translation>não é possível executar o ssh-keygen: %1 (o pacote openssh-client o contém)</translation>
    </message>
    <message>
        <source>ssh-keygen ended with %1</source>
        <translation>o ssh-keygen terminou com %1</translation>
    </message>
    <message>
        <source>cannot read the key %1: %2</source>
        <translation>não é possível ler a chave %1: %2</translation>
    </message>
    <message>
        <source>cannot sign the report %1 with %2: %3</source>
        <translation>não é possível assinar o relatório %1 com %2: %3</translation>
    </message>
    <message>
        <source>the report is not signed: there is no %1</source>
        <translation>o relatório não está assinado: não existe %1</translation>
    </message>
    <message>
        <source>no key of %1 made the signature %2</source>
        <translation>nenhuma chave de %1 fez a assinatura %2</translation>
    </message>
    <message>
        <source>the signature %1 does not match the report: %2</source>
        <translation>a assinatura %1 não corresponde ao relatório: %2</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message numerus="yes">
        <source>stopped; %n interrupted delete(s) left to finish
</source>
        <translation>
            <numerusform>parado; resta %n exclusão interrompida a concluir
</numerusform>
            <numerusform>parado; restam %n exclusões interrompidas a concluir
</numerusform>
        </translation>
    </message>
    <message>
        <source>A delete in %1 was interrupted after %2 of %3. Finish it now?</source>
        <translation>Uma exclusão em %1 foi interrompida após %2 de %3. Concluí-la agora?</translation>
    </message>
    <message>
        <source>%1 is what an interrupted delete left behind, perhaps partly overwritten; deleting it finishes that delete.</source>
        <translation>%1 é o que uma exclusão interrompida deixou, talvez sobrescrito em parte; excluí-lo conclui essa exclusão.</translation>
    </message>
    <message>
        <source>no interrupted delete to finish
</source>
        <translation>nenhuma exclusão interrompida a concluir
</translation>
    </message>
    <message>
        <source>: not finished: </source>
        <translation>: não concluído: </translation>
    </message>
    <message>
        <source>: finished
</source>
        <translation>: concluído
</translation>
    </message>
    <message>
        <source>: not finished: another run is finishing it
</source>
        <translation>: não concluído: outra execução está concluindo
</translation>
    </message>
    <message>
        <source>%1 holds another file than the one an interrupted delete left there, so it is not finished from that delete&apos;s record; delete it yourself if it is a leftover.</source>
        <translation>%1 contém outro arquivo, diferente daquele que uma exclusão interrompida deixou ali, por isso não é concluído a partir do registro dessa exclusão; exclua-o você mesmo se for um resto.</translation>
    </message>
    <message>
        <source>: not finished: this is not the file the interrupted delete left, so it was not touched; delete it yourself if it is a leftover
</source>
        <translation>: não concluído: este não é o arquivo que a exclusão interrompida deixou, por isso não foi tocado; exclua-o você mesmo se for um resto
</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0; the reserve is back to %2 clusters.</source>
        <translation>Uma limpeza do espaço livre de %1 foi interrompida com a reserva de blocos livres do sistema de arquivos reduzida a 0; a reserva voltou a %2 clusters.</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0, and it could not be set back to %2 clusters: %3. Run tarnex --resume as the administrator to set it back.</source>
        <translation>Uma limpeza do espaço livre de %1 foi interrompida com a reserva de blocos livres do sistema de arquivos reduzida a 0, e não foi possível restaurá-la para %2 clusters: %3. Execute tarnex --resume como administrador para restaurá-la.</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>O processo de exclusão terminou durante a exclusão de %1.</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.</source>
        <translation>Parado durante a sobrescrita de %1.</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <extracomment>%1 is the throwaway name the file has now, %2 and %3 sizes.</extracomment>
        <translation>Ficou em seu diretório como &quot;%1&quot;: pelo menos %2 de %3 estão sobrescritos no disco.</translation>
    </message>
    <message>
        <source>Finish it now?</source>
        <translation>Concluir agora?</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>tarnex: no display: %1; run it in a desktop session or set DISPLAY or WAYLAND_DISPLAY to one, or use --check to check files without a window</source>
        <extracomment>The line printed when there is no display; %1 says why.</extracomment>
        <translation>tarnex: sem tela: %1; execute-o em uma sessão de desktop ou defina DISPLAY ou WAYLAND_DISPLAY para uma tela, ou use --check para verificar arquivos sem janela</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY está definida</translation>
    </message>
    <message>
        <source>cannot open a window with %1</source>
        <extracomment>%1 names the variables and their values: &quot;DISPLAY=:5&quot;.</extracomment>
        <translation>não é possível abrir uma janela com %1</translation>
    </message>
</context>
<context>
    <name>StartPaths</name>
    <message>
        <source>Not a plain file or a directory</source>
        <translation>Não é um arquivo comum nem uma pasta</translation>
    </message>
    <message>
        <source>Only files of one directory are selected together; not in %1, so not selected:</source>
        <extracomment>%1 is the directory whose files are selected; the paths left out follow.</extracomment>
        <translation>Só arquivos de uma mesma pasta são selecionados juntos; fora de %1, portanto não selecionados:</translation>
    </message>
</context>
<context>
    <name>StorageFindings</name>
    <message>
        <source> and %1 others</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
    <message>
        <source>%1, %2 processes</source>
        <translation>%1, %2 processos</translation>
    </message>
    <message>
        <source>%1; %2 processes</source>
        <translation>%1; %2 processos</translation>
    </message>
    <message>
        <source>These files are immutable (chattr +i), so they cannot be overwritten, renamed or removed.</source>
        <translation>Estes arquivos são imutáveis (chattr +i), portanto não podem ser sobrescritos, renomeados nem removidos.</translation>
    </message>
    <message>
        <source>This file is immutable (chattr +i), so it cannot be overwritten, renamed or removed.</source>
        <translation>Este arquivo é imutável (chattr +i), portanto não pode ser sobrescrito, renomeado nem removido.</translation>
    </message>
    <message>
        <source>These files are append-only (chattr +a), so they cannot be overwritten, renamed or removed.</source>
        <translation>Estes arquivos são somente de acréscimo (chattr +a), portanto não podem ser sobrescritos, renomeados nem removidos.</translation>
    </message>
    <message>
        <source>This file is append-only (chattr +a), so it cannot be overwritten, renamed or removed.</source>
        <translation>Este arquivo é somente de acréscimo (chattr +a), portanto não pode ser sobrescrito, renomeado nem removido.</translation>
    </message>
    <message>
        <source>The directory of these files is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>A pasta destes arquivos é imutável (chattr +i), portanto nenhum nome nela pode ser alterado.</translation>
    </message>
    <message>
        <source>The directory of this file is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>A pasta deste arquivo é imutável (chattr +i), portanto nenhum nome nela pode ser alterado.</translation>
    </message>
    <message>
        <source>The directory of these files is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>A pasta destes arquivos é somente de acréscimo (chattr +a), portanto nenhum nome pode ser retirado dela.</translation>
    </message>
    <message>
        <source>The directory of this file is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>A pasta deste arquivo é somente de acréscimo (chattr +a), portanto nenhum nome pode ser retirado dela.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of these files.</source>
        <translation>Você não pode renomear nem remover arquivos na pasta destes arquivos.</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of this file.</source>
        <translation>Você não pode renomear nem remover arquivos na pasta deste arquivo.</translation>
    </message>
    <message>
        <source>In the directory of these files only a file&apos;s owner may rename or remove it, and these files are other users&apos;.</source>
        <translation>Na pasta destes arquivos só o dono de um arquivo pode renomeá-lo ou removê-lo, e estes arquivos são de outros usuários.</translation>
    </message>
    <message>
        <source>In the directory of this file only a file&apos;s owner may rename or remove it, and this file is another user&apos;s.</source>
        <translation>Na pasta deste arquivo só o dono de um arquivo pode renomeá-lo ou removê-lo, e este arquivo é de outro usuário.</translation>
    </message>
    <message>
        <source>These files are other users&apos;, and you may not write to them.</source>
        <translation>Estes arquivos são de outros usuários, e você não pode gravar neles.</translation>
    </message>
    <message>
        <source>This file is another user&apos;s, and you may not write to it.</source>
        <translation>Este arquivo é de outro usuário, e você não pode gravar nele.</translation>
    </message>
    <message>
        <source>It runs as %1.</source>
        <translation>Ele está em execução como %1.</translation>
    </message>
    <message>
        <source>Running programs (%1) use these files as code, and would crash if they were overwritten.</source>
        <translation>Programas em execução (%1) usam estes arquivos como código, e travariam se eles fossem sobrescritos.</translation>
    </message>
    <message>
        <source>Running programs (%1) use this file as code, and would crash if it were overwritten.</source>
        <translation>Programas em execução (%1) usam este arquivo como código, e travariam se ele fosse sobrescrito.</translation>
    </message>
    <message>
        <source>A running program (%1) uses these files as code, and would crash if they were overwritten.</source>
        <translation>Um programa em execução (%1) usa estes arquivos como código, e travaria se eles fossem sobrescritos.</translation>
    </message>
    <message>
        <source>A running program (%1) uses this file as code, and would crash if it were overwritten.</source>
        <translation>Um programa em execução (%1) usa este arquivo como código, e travaria se ele fosse sobrescrito.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of these files, and the delete needs that name.</source>
        <translation>Há outro arquivo chamado %1 na pasta destes arquivos, e a exclusão precisa desse nome.</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of this file, and the delete needs that name.</source>
        <translation>Há outro arquivo chamado %1 na pasta deste arquivo, e a exclusão precisa desse nome.</translation>
    </message>
    <message>
        <source>The delete cannot succeed.</source>
        <translation>A exclusão não pode dar certo.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) está em um sistema de arquivos (%2) que grava dados novos em lugares novos: o conteúdo antigo ficará no disco.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) está em um sistema de arquivos (%2) que grava dados novos em lugares novos: o conteúdo antigo ficará no disco.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) está em uma montagem de união (%2): uma camada inferior pode guardar sua própria cópia, que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) está em uma montagem de união (%2): uma camada inferior pode guardar sua própria cópia, que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) está em um sistema de arquivos em espaço de usuário (%2): o programa por trás dele decide para onde vão os dados, e pode guardar cópias.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) está em um sistema de arquivos em espaço de usuário (%2): o programa por trás dele decide para onde vão os dados, e pode guardar cópias.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) está em um sistema de arquivos de rede (%2): o servidor pode guardar cópias que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) está em um sistema de arquivos de rede (%2): o servidor pode guardar cópias que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) é mantido na memória (%2): o conteúdo antigo pode ficar na memória liberada ou na swap.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) é mantido na memória (%2): o conteúdo antigo pode ficar na memória liberada ou na swap.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds these files&apos; file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alguns blocos do arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) são compartilhados com outro arquivo (uma cópia ou deduplicação): a sobrescrita não alcança os blocos compartilhados, que guardam o conteúdo antigo.</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds this file&apos;s file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alguns blocos do arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) são compartilhados com outro arquivo (uma cópia ou deduplicação): a sobrescrita não alcança os blocos compartilhados, que guardam o conteúdo antigo.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) está em um sistema de arquivos (%2) que também grava os dados dos arquivos no seu journal: cópias do conteúdo antigo podem ficar lá.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) está em um sistema de arquivos (%2) que também grava os dados dos arquivos no seu journal: cópias do conteúdo antigo podem ficar lá.</translation>
    </message>
    <message>
        <source>This file system (%1) writes new data to new places: the old contents will stay on the disk.</source>
        <translation>Este sistema de arquivos (%1) grava dados novos em lugares novos: o conteúdo antigo ficará no disco.</translation>
    </message>
    <message>
        <source>These files are on a union mount (%1): a lower layer may keep its own copy of each file, which the overwrite cannot reach.</source>
        <translation>Estes arquivos estão em uma montagem de união (%1): uma camada inferior pode guardar sua própria cópia de cada arquivo, que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>This file is on a union mount (%1): a lower layer may keep its own copy of the file, which the overwrite cannot reach.</source>
        <translation>Este arquivo está em uma montagem de união (%1): uma camada inferior pode guardar sua própria cópia do arquivo, que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>These files are on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Estes arquivos estão em um sistema de arquivos em espaço de usuário (%1): o programa por trás dele decide para onde vão os dados, e pode guardar cópias.</translation>
    </message>
    <message>
        <source>This file is on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>Este arquivo está em um sistema de arquivos em espaço de usuário (%1): o programa por trás dele decide para onde vão os dados, e pode guardar cópias.</translation>
    </message>
    <message>
        <source>These files are on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Estes arquivos estão em um sistema de arquivos de rede (%1): o servidor pode guardar cópias que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>This file is on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>Este arquivo está em um sistema de arquivos de rede (%1): o servidor pode guardar cópias que a sobrescrita não alcança.</translation>
    </message>
    <message>
        <source>These files are held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Estes arquivos são mantidos na memória (ramfs): a memória liberada guarda o conteúdo antigo até ser usada de novo.</translation>
    </message>
    <message>
        <source>This file is held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>Este arquivo é mantido na memória (ramfs): a memória liberada guarda o conteúdo antigo até ser usada de novo.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1): parts of them may have been written to swap, where the old contents stay.</source>
        <translation>Estes arquivos são mantidos na memória (%1): partes deles podem ter sido gravadas na swap, onde o conteúdo antigo fica.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1): parts of it may have been written to swap, where the old contents stay.</source>
        <translation>Este arquivo é mantido na memória (%1): partes dele podem ter sido gravadas na swap, onde o conteúdo antigo fica.</translation>
    </message>
    <message>
        <source>This file system (%1) also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>Este sistema de arquivos (%1) também grava os dados dos arquivos no seu journal: cópias do conteúdo antigo podem ficar lá.</translation>
    </message>
    <message>
        <source>These files have other names: their contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Estes arquivos têm outros nomes: o conteúdo deles é destruído lá também, e esses nomes ficam como arquivos vazios.</translation>
    </message>
    <message>
        <source>This file has 1 other name: its contents are destroyed there too, and that name is left as an empty file.</source>
        <translation>Este arquivo tem 1 outro nome: o conteúdo dele é destruído lá também, e esse nome fica como arquivo vazio.</translation>
    </message>
    <message>
        <source>This file has %1 other names: its contents are destroyed there too, and those names are left as empty files.</source>
        <translation>Este arquivo tem outros %1 nomes: o conteúdo dele é destruído lá também, e esses nomes ficam como arquivos vazios.</translation>
    </message>
    <message>
        <source>The other name in this directory is %1.</source>
        <translation>O outro nome nesta pasta é %1.</translation>
    </message>
    <message>
        <source>The other names in this directory: %1.</source>
        <translation>Os outros nomes nesta pasta: %1.</translation>
    </message>
    <message>
        <source>Some of these files&apos; blocks are shared with other files (copies or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alguns blocos destes arquivos são compartilhados com outros arquivos (cópias ou deduplicação): a sobrescrita não alcança os blocos compartilhados, que guardam o conteúdo antigo.</translation>
    </message>
    <message>
        <source>Some of this file&apos;s blocks are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>Alguns blocos deste arquivo são compartilhados com outro arquivo (uma cópia ou deduplicação): a sobrescrita não alcança os blocos compartilhados, que guardam o conteúdo antigo.</translation>
    </message>
    <message>
        <source>These files are on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Estes arquivos estão em uma unidade de estado sólido (%1): ela pode guardar o conteúdo antigo em células que não estão mais em uso.</translation>
    </message>
    <message>
        <source>This file is on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>Este arquivo está em uma unidade de estado sólido (%1): ela pode guardar o conteúdo antigo em células que não estão mais em uso.</translation>
    </message>
    <message>
        <source>These files are on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Estes arquivos estão em unidades de estado sólido (%1): elas podem guardar o conteúdo antigo em células que não estão mais em uso.</translation>
    </message>
    <message>
        <source>This file is on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>Este arquivo está em unidades de estado sólido (%1): elas podem guardar o conteúdo antigo em células que não estão mais em uso.</translation>
    </message>
    <message>
        <source>Another program has these files open: it may keep the old contents or write them back.</source>
        <translation>Outro programa está com estes arquivos abertos: ele pode guardar o conteúdo antigo ou regravá-lo.</translation>
    </message>
    <message>
        <source>Another program has this file open: it may keep the old contents or write them back.</source>
        <translation>Outro programa está com este arquivo aberto: ele pode guardar o conteúdo antigo ou regravá-lo.</translation>
    </message>
    <message>
        <source>These files have extended attributes (%1): they are not overwritten.</source>
        <translation>Estes arquivos têm atributos estendidos (%1): eles não são sobrescritos.</translation>
    </message>
    <message>
        <source>This file has extended attributes (%1): they are not overwritten.</source>
        <translation>Este arquivo tem atributos estendidos (%1): eles não são sobrescritos.</translation>
    </message>
    <message>
        <source>not a regular file but a directory</source>
        <translation>não é um arquivo comum, e sim uma pasta</translation>
    </message>
    <message>
        <source>not a regular file but a symbolic link</source>
        <translation>não é um arquivo comum, e sim um link simbólico</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>não é um arquivo comum, e sim um dispositivo</translation>
    </message>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>não é um arquivo comum, e sim um FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>não é um arquivo comum, e sim um socket</translation>
    </message>
    <message>
        <source>not a regular file but of an unknown type</source>
        <translation>não é um arquivo comum, e sim de um tipo desconhecido</translation>
    </message>
    <message>
        <source> (%1 of %2 files: %3)</source>
        <translation> (%1 de %2 arquivos: %3)</translation>
    </message>
    <message>
        <source>These files are so small that their file system (%1) keeps them among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Estes arquivos são tão pequenos que o sistema de arquivos deles (%1) os guarda entre seus próprios registros: ali a sobrescrita não pode ser verificada, e cópias do conteúdo antigo podem ficar no seu journal.</translation>
    </message>
    <message>
        <source>This file is so small that its file system (%1) keeps it among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>Este arquivo é tão pequeno que o sistema de arquivos dele (%1) o guarda entre seus próprios registros: ali a sobrescrita não pode ser verificada, e cópias do conteúdo antigo podem ficar no seu journal.</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos destes arquivos (%1) está na memória (%2), e nenhum swap está ativo: o conteúdo antigo pode ficar na memória liberada.</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>O arquivo de imagem que contém o sistema de arquivos deste arquivo (%1) está na memória (%2), e nenhum swap está ativo: o conteúdo antigo pode ficar na memória liberada.</translation>
    </message>
    <message>
        <source>These files are held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Estes arquivos estão na memória (%1), e nenhum swap está ativo: a memória liberada guarda o conteúdo antigo até ser usada de novo.</translation>
    </message>
    <message>
        <source>This file is held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>Este arquivo está na memória (%1), e nenhum swap está ativo: a memória liberada guarda o conteúdo antigo até ser usada de novo.</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n verificado no dispositivo</numerusform>
            <numerusform>%n verificados no dispositivo</numerusform>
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
            <numerusform>%n não sobrescrito</numerusform>
            <numerusform>%n não sobrescritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unverifiable</source>
        <translation>
            <numerusform>%n não verificável</numerusform>
            <numerusform>%n não verificáveis</numerusform>
        </translation>
    </message>
    <message>
        <source>file %1 of %2, %3 of %4</source>
        <extracomment>A progress line: &quot;file 2 of 3, 1.5 GiB of 3 GiB&quot;; the rate and time left may follow.</extracomment>
        <translation>arquivo %1 de %2, %3 de %4</translation>
    </message>
    <message>
        <source>Deleted %1, %2</source>
        <extracomment>%1 is &quot;1 file&quot; or &quot;3 files&quot;, %2 their size.</extracomment>
        <translation>Excluídos: %1, %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 arquivos</translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n relido</numerusform>
            <numerusform>%n relidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>the delete stopped before the overwrite reached the disk</source>
        <translation>a exclusão parou antes que a sobrescrita chegasse ao disco</translation>
    </message>
    <message>
        <source>the file system does not tell where files are stored</source>
        <translation>o sistema de arquivos não informa onde os arquivos ficam gravados</translation>
    </message>
    <message>
        <source>the file system is on a network, in a program or over another file system, out of reach of a check</source>
        <translation>o sistema de arquivos está em uma rede, em um programa ou sobre outro sistema de arquivos, fora do alcance de uma verificação</translation>
    </message>
    <message>
        <source>the file system wrote the overwrite to other blocks</source>
        <translation>o sistema de arquivos gravou a sobrescrita em outros blocos</translation>
    </message>
    <message>
        <source>its blocks are shared with another file</source>
        <translation>seus blocos são compartilhados com outro arquivo</translation>
    </message>
    <message>
        <source>the file system stores it compressed or encoded</source>
        <translation>o sistema de arquivos o grava compactado ou codificado</translation>
    </message>
    <message>
        <source>the file system keeps it among its own records</source>
        <translation>o sistema de arquivos o guarda entre seus próprios registros</translation>
    </message>
    <message>
        <source>the file system packs it with other data</source>
        <translation>o sistema de arquivos o agrupa com outros dados</translation>
    </message>
    <message>
        <source>the file system does not tell where it is stored</source>
        <translation>o sistema de arquivos não informa onde ele fica gravado</translation>
    </message>
    <message>
        <source>the file system had not yet placed it on the disk</source>
        <translation>o sistema de arquivos ainda não o havia colocado no disco</translation>
    </message>
    <message>
        <source>reading it back was turned off</source>
        <translation>a releitura estava desativada</translation>
    </message>
    <message>
        <source>neither the device nor the file could be read past the cache</source>
        <translation>nem o dispositivo nem o arquivo puderam ser lidos sem passar pelo cache</translation>
    </message>
    <message>
        <source>on the disk</source>
        <translation>no disco</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <source>the old contents may remain %1: %2.</source>
        <translation>o conteúdo antigo pode permanecer %1: %2.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes read back %3 do not hold the overwrite: the old contents may remain there.</source>
        <translation>%1 de %2 bytes relidos %3 não contêm a sobrescrita: o conteúdo antigo pode permanecer lá.</translation>
    </message>
    <message>
        <source>the overwrite could not be verified: %1.</source>
        <translation>não foi possível verificar a sobrescrita: %1.</translation>
    </message>
    <message>
        <source>The storage check had found: %1.</source>
        <translation>A verificação do armazenamento havia encontrado: %1.</translation>
    </message>
    <message>
        <source>The storage check had found nothing that keeps old contents.</source>
        <translation>A verificação do armazenamento não havia encontrado nada que guarde conteúdos antigos.</translation>
    </message>
    <message>
        <source>Deleted and verified on the device: %1</source>
        <translation>Excluído e verificado no dispositivo: %1</translation>
    </message>
    <message>
        <source>Deleted and read back from the drive: %1</source>
        <translation>Excluído e relido da unidade: %1</translation>
    </message>
    <message>
        <source>Deleted, but the overwrite went elsewhere: %1</source>
        <translation>Excluído, mas a sobrescrita foi para outro lugar: %1</translation>
    </message>
    <message>
        <source>Deleted, but not all overwritten: %1</source>
        <translation>Excluído, mas não totalmente sobrescrito: %1</translation>
    </message>
    <message>
        <source>Deleted, not verified: %1</source>
        <translation>Excluído, não verificado: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files: %2</source>
        <translation>%1 arquivos excluídos: %2</translation>
    </message>
    <message>
        <source>%1 was deleted, but %2</source>
        <translation>%1 foi excluído, mas %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n verificado no dispositivo</numerusform>
            <numerusform>%n verificados no dispositivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back from the drive</source>
        <translation>
            <numerusform>%n relido da unidade</numerusform>
            <numerusform>%n relidos da unidade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten elsewhere</source>
        <translation>
            <numerusform>%n sobrescrito em outro lugar</numerusform>
            <numerusform>%n sobrescritos em outro lugar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not all overwritten</source>
        <translation>
            <numerusform>%n não totalmente sobrescrito</numerusform>
            <numerusform>%n não totalmente sobrescritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not verified</source>
        <translation>
            <numerusform>%n não verificado</numerusform>
            <numerusform>%n não verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>; mais %n não pôde ser verificado</numerusform>
            <numerusform>; mais %n não puderam ser verificados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was deleted, but its file system writes anew instead of in place: its old contents may remain in the file system&apos;s free space.</source>
        <translation>%1 foi excluído, mas seu sistema de arquivos grava de novo em vez de no lugar: o conteúdo antigo pode permanecer no espaço livre do sistema de arquivos.</translation>
    </message>
    <message>
        <source>the disk is an image file read through the system&apos;s cache, and the image could not be read past it</source>
        <translation>o disco é um arquivo de imagem lido através do cache do sistema, e a imagem não pôde ser lida sem passar por ele</translation>
    </message>
    <message>
        <source>the file system encrypts it, so it was read back through the file, not from the device</source>
        <translation>o sistema de arquivos o criptografa, por isso foi relido pelo arquivo, não do dispositivo</translation>
    </message>
    <message>
        <source>the file system journals the file&apos;s data, so reading it back shows the system&apos;s cache, not the disk</source>
        <translation>o sistema de arquivos registra no journal os dados do arquivo: a releitura mostra o cache do sistema, não o disco</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>the strip&apos;s summary of a run the user stopped</comment>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <comment>the strip&apos;s summary of a run whose process ended early</comment>
        <translation>Interrompido</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n excluído</numerusform>
            <numerusform>%n excluídos</numerusform>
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
            <numerusform>%n relido</numerusform>
            <numerusform>%n relidos</numerusform>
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
            <numerusform>%n não sobrescrito</numerusform>
            <numerusform>%n não sobrescritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the strip&apos;s summary: files left as they were</comment>
        <translation>
            <numerusform>%n deixado</numerusform>
            <numerusform>%n deixados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: verified on the device</source>
        <translation>%1: verificado no dispositivo</translation>
    </message>
    <message>
        <source>%1: read back from the drive, which holds the overwrite where the file&apos;s blocks are</source>
        <translation>%1: relido da unidade, que guarda a sobrescrita onde estão os blocos do arquivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name and what its verdict leaves</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files selected</source>
        <translation>
            <numerusform>%1 de %n arquivo selecionado</numerusform>
            <numerusform>%1 de %n arquivos selecionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were deleted.</source>
        <translation>
            <numerusform>%n arquivo foi excluído.</numerusform>
            <numerusform>Todos os %n arquivos foram excluídos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the old contents may still be on the disk</source>
        <translation>
            <numerusform>Em %n deles o conteúdo antigo ainda pode estar no disco</numerusform>
            <numerusform>Em %n deles o conteúdo antigo ainda pode estar no disco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the overwrite could not be verified</source>
        <translation>
            <numerusform>Em %n deles não foi possível verificar a sobrescrita</numerusform>
            <numerusform>Em %n deles não foi possível verificar a sobrescrita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the file system writes anew instead of in place: their old contents may remain in the file system&apos;s free space.</source>
        <translation>
            <numerusform>Em %n deles o sistema de arquivos grava de novo em vez de no mesmo lugar: o conteúdo antigo pode ficar no espaço livre do sistema de arquivos.</numerusform>
            <numerusform>Em %n deles o sistema de arquivos grava de novo em vez de no mesmo lugar: o conteúdo antigo pode ficar no espaço livre do sistema de arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wipe Free Space overwrites what is left in the free blocks of the file system that holds %1.</source>
        <translation>&quot;Apagar espaço livre&quot; sobrescreve o que resta nos blocos livres do sistema de arquivos que contém %1.</translation>
    </message>
    <message>
        <source>%1: it was empty by its turn (another of its names may have been deleted first), so there was nothing to overwrite or read back.</source>
        <translation>%1: estava vazio quando chegou sua vez (talvez outro de seus nomes tenha sido excluído antes), então não havia nada para sobrescrever nem reler.</translation>
    </message>
</context>
<context>
    <name>tarnex::DirectoryListBox</name>
    <message>
        <source>Folder above the open one</source>
        <translation>Pasta acima da aberta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Pasta aberta</translation>
    </message>
    <message>
        <source>Folder in the open one</source>
        <translation>Pasta dentro da aberta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
</context>
<context>
    <name>tarnex::FileListBox</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
</context>
<context>
    <name>tarnex::FreeSpaceWindow</name>
    <message>
        <source>Cannot wipe the free space of %1:</source>
        <translation>Não é possível apagar o espaço livre de %1:</translation>
    </message>
    <message>
        <source>Overwriting the free space of %1…</source>
        <translation>Sobrescrevendo o espaço livre de %1…</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>Parado: %1 de espaço livre foram sobrescritos; os arquivos de preenchimento foram removidos.</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space</source>
        <translation>&amp;Apagar espaço livre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The buttons of Wipe Free Space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Overwriting the journal of %1…</source>
        <translation>Sobrescrevendo o journal de %1…</translation>
    </message>
    <message>
        <source>journal: the pass failed: %1</source>
        <translation>journal: a passagem falhou: %1</translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Só arquivos deste computador podem ser destruídos; não abertos:</translation>
    </message>
    <message>
        <source>Wipe Free Space…</source>
        <translation>Apagar espaço livre…</translation>
    </message>
    <message>
        <source>Empty the Trash securely…</source>
        <translation>Esvaziar a lixeira com segurança…</translation>
    </message>
    <message>
        <source>%1: Not listed, so not selected</source>
        <translation>%1: não listado, portanto não selecionado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Save Certificate</source>
        <translation>Salvar certificado</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;Web page (*.html)</source>
        <translation>Documento PDF (*.pdf);;Página da web (*.html)</translation>
    </message>
</context>
<context>
    <name>tarnex::MessageDialog</name>
    <message>
        <source>Warning</source>
        <comment>the caption of a message box</comment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the caption of a message box</comment>
        <translation>Informação</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The three buttons may share a box: their &amp; letters must differ.</extracomment>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>what the icon of an error box shows</comment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Stop &amp;Now</source>
        <extracomment>The buttons of the question of a stop: their &amp; letters must differ.</extracomment>
        <translation>&amp;Parar agora</translation>
    </message>
    <message>
        <source>&amp;After This File</source>
        <translation>&amp;Depois deste arquivo</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space…</source>
        <extracomment>The buttons of the offer to wipe the free space: their &amp; letters must differ.</extracomment>
        <translation>&amp;Apagar espaço livre…</translation>
    </message>
    <message>
        <source>Not &amp;Now</source>
        <translation>&amp;Mais tarde</translation>
    </message>
    <message>
        <source>&amp;Save Certificate…</source>
        <extracomment>Beside OK in the outcome of a run: its &amp; letter must differ from every other button&apos;s.</extracomment>
        <translation>Sal&amp;var certificado…</translation>
    </message>
</context>
<context>
    <name>tarnex::ProgressWindow</name>
    <message>
        <source>Overwriting %1</source>
        <translation>Sobrescrevendo %1</translation>
    </message>
    <message>
        <source>Erasing… %1</source>
        <translation>Apagando… %1</translation>
    </message>
    <message>
        <source>%1 of %2 on the disk</source>
        <translation>%1 de %2 no disco</translation>
    </message>
    <message>
        <source>All %1 files: %2 of %3</source>
        <translation>Todos os %1 arquivos: %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Stopping after this file…</source>
        <translation>Parando após este arquivo…</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (arquivo %2 de %3)</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file being overwritten stays in its directory as &quot;~&quot;, partly overwritten.
After This File: stop once this file is deleted.
Continue: go on with every file.</source>
        <translation>Parar já?

Parar agora: o arquivo sendo sobrescrito fica na pasta como &quot;~&quot;, sobrescrito em parte.
Depois deste arquivo: parar quando este arquivo for excluído.
Continuar: seguir com todos os arquivos.</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file stays in its directory as &quot;~&quot;, partly overwritten.
Continue: go on until it is deleted.</source>
        <translation>Parar já?

Parar agora: o arquivo fica na pasta como &quot;~&quot;, sobrescrito em parte.
Continuar: seguir até que ele seja excluído.</translation>
    </message>
</context>
</TS>
