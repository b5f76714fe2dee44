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
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [PATH...]</source>
        <extracomment>%1 is the program&apos;s name; PATH and the options stay as they are typed.</extracomment>
        <translation>Uso: %1 [opções] [PATH...]</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it in the window.</source>
        <translation>Exclui arquivos de modo que seu conteúdo e seus nomes sejam difíceis de recuperar.
Nada é excluído antes que você confirme na janela.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>Informar, para cada arquivo, o que uma exclusão segura não conseguiria alcançar, e sair (0: nada encontrado, 1: algo encontrado, 2: um arquivo não pôde ser examinado).</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file.</source>
        <translation>Com --check, imprimir um objeto JSON por arquivo.</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>Um arquivo a selecionar ou uma pasta a abrir. Vários arquivos de uma mesma pasta são selecionados juntos.</translation>
    </message>
    <message>
        <source>--json needs --check</source>
        <translation>--json requer --check</translation>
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
        <source>The file has not been overwritten; another program has moved it away from the name ~.</source>
        <translation>O arquivo não foi sobrescrito; outro programa o tirou do nome ~.</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has moved it away from the name ~.</source>
        <translation>O arquivo foi sobrescrito; outro programa o tirou do nome ~.</translation>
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
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation>Falha inesperada de tipo desconhecido</translation>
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
    <message>
        <source>Verification</source>
        <translation>Verificação</translation>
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
        <source>%n of %1 files were deleted, but their old contents may remain on the disk</source>
        <translation>
            <numerusform>%n de %1 arquivos foi excluído, mas seu conteúdo antigo pode permanecer no disco</numerusform>
            <numerusform>%n de %1 arquivos foram excluídos, mas seu conteúdo antigo pode permanecer no disco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>; mais %n não pôde ser verificado</numerusform>
            <numerusform>; mais %n não puderam ser verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were deleted, but their overwrite could not be verified</source>
        <translation>
            <numerusform>%n de %1 arquivos foi excluído, mas não foi possível verificar sua sobrescrita</numerusform>
            <numerusform>%n de %1 arquivos foram excluídos, mas não foi possível verificar sua sobrescrita</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>Excluir.. %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 arquivos</translation>
    </message>
    <message>
        <source>Not listed, so not selected</source>
        <translation>Não listado, portanto não selecionado</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>Nenhum arquivo selecionado </translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>Excluir.. %1 arquivos</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source> (%1 of %2: %3)</source>
        <extracomment>After a finding: &quot;(2 files of 5: a.txt, b.txt)&quot;.</extracomment>
        <translation> (%1 de %2: %3)</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (arquivo %2 de %3)</translation>
    </message>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>Só arquivos deste computador podem ser destruídos; não abertos:</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it failed.</extracomment>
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
</context>
</TS>
