<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnex logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author: A. N. Example</source>
        <extracomment>The name stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. 555-0100</source>
        <extracomment>The number stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [PATH...]</source>
        <extracomment>%1 is the program&apos;s name; PATH and the options stay as they are typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json needs --check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryReader</name>
    <message>
        <source>The directory holds more names than the list can show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>The name is a directory; only plain files are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a symbolic link; only plain files are deleted, never through a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a FIFO (a named pipe); only plain files are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a socket; only plain files are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a device; only plain files are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not a plain file; only plain files are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program moved or replaced the file meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk took no more data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long, or does not end in the name of a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the file&apos;s directory was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the file was looked up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the file was opened for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the file was renamed to a temporary name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the file was overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the file was cut to zero length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the file was erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It happened while the temporary name ~ was cleaned up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed, except that the file&apos;s owner may now read and write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has not been overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is now named ~ and has not been overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is now named ~ and has been partly overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is now named ~ and has been overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has moved it away from the name ~.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has moved it away from the name ~.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s contents were destroyed and its name is gone; only the clean-up of the last temporary name failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file, or a directory on its path, does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name on the path is not a directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name or the path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file system refused the request as invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program has too many files open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system has too many files open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission for the file or its directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system does not permit it: the file or its directory may be immutable or append-only, or belong to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file system is mounted read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is a symbolic link, or the path has too many of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory is not empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not there or not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names are on different file systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file or its device is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a program that is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for the file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds a lock or lease on the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system is out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s handle on the network file system is no longer valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file system does not support this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network file system could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system reported error %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click or press Enter on a directory to open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files and press Delete to shred them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a command: delete the selected files</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the clock field that shows today&apos;s date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the clock field that shows the time of day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>a command: show the product information</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close tarnex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Deleting</source>
        <comment>the caption of the window shown while files are deleted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwriting the file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>tarnex: no display: %1; run it in a desktop session or set DISPLAY or WAYLAND_DISPLAY to one, or use --check to check files without a window</source>
        <extracomment>The line printed when there is no display; %1 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window with %1</source>
        <extracomment>%1 names the variables and their values: &quot;DISPLAY=:5&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPaths</name>
    <message>
        <source>Not a plain file or a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files of one directory are selected together; not in %1, so not selected:</source>
        <extracomment>%1 is the directory whose files are selected; the paths left out follow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>the delete stopped before the overwrite reached the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system does not tell where files are stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system is on a network, in a program or over another file system, out of reach of a check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system wrote the overwrite to other blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its blocks are shared with another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system stores it compressed or encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system keeps it among its own records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system packs it with other data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system does not tell where it is stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system had not yet placed it on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading it back was turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither the device nor the file could be read past the cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the old contents may remain %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 bytes read back %3 do not hold the overwrite: the old contents may remain there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the overwrite could not be verified: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage check had found: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage check had found nothing that keeps old contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted and verified on the device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted and read back from the drive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted, but the overwrite went elsewhere: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted, but not all overwritten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted, not verified: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 verified on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 read back from the drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 overwritten elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not all overwritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 files: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was deleted, but %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files were deleted, but their old contents may remain on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 more could not be verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files were deleted, but their overwrite could not be verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listed, so not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 of %2: %3)</source>
        <extracomment>After a finding: &quot;(2 files of 5: a.txt, b.txt)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was file %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; none was deleted before it</source>
        <extracomment>Follows &quot;It was file 3 of 5&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the file before it was deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the %1 files before it were deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the one after it was left alone</source>
        <extracomment>Follows &quot;It was file 3 of 5; the 2 files before it were deleted&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the %1 after it were left alone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnex::MessageDialog</name>
    <message>
        <source>Warning</source>
        <comment>the caption of a message box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the caption of a message box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The three buttons may share a box: their &amp; letters must differ.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnex::ProgressWindow</name>
    <message>
        <source>Overwriting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing… %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 on the disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
