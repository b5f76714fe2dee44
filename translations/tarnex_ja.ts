<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Tarnex logo</source>
        <translation>Tarnex のロゴ</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>情報:</translation>
    </message>
    <message>
        <source>Author: A. N. Example</source>
        <extracomment>The name stays as it is.</extracomment>
        <translation>作者: A. N. Example</translation>
    </message>
    <message>
        <source>Tel. 555-0100</source>
        <extracomment>The number stays as it is.</extracomment>
        <translation>電話 555-0100</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>kind unknown</source>
        <translation>種類不明</translation>
    </message>
    <message>
        <source>rotational</source>
        <translation>回転式</translation>
    </message>
    <message>
        <source>solid-state</source>
        <translation>ソリッドステート</translation>
    </message>
    <message>
        <source>Disk: %1, serial %2, %3 (%4). File system: %5 at %6.</source>
        <translation>ディスク: %1、シリアル %2、%3 (%4)。ファイルシステム: %6 の %5。</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was verified on the device</source>
        <translation>削除済み。上書きはデバイス上で検証されました</translation>
    </message>
    <message>
        <source>Deleted; the overwrite was read back through the file</source>
        <translation>削除済み。上書きはファイルを通して読み戻されました</translation>
    </message>
    <message>
        <source>Deleted; the overwrite went to other blocks: the old contents may remain in free blocks</source>
        <translation>削除済み。上書きは別のブロックに書かれました。古い内容が空きブロックに残っている可能性があります</translation>
    </message>
    <message>
        <source>Deleted; some of the old blocks do not hold the pattern</source>
        <translation>削除済み。古いブロックの一部にパターンが書かれていません</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>削除されていません</translation>
    </message>
    <message>
        <source>Deleted; the overwrite could not be verified</source>
        <translation>削除済み。上書きを検証できませんでした</translation>
    </message>
    <message>
        <source>the files of a folder</source>
        <translation>フォルダー内のファイル</translation>
    </message>
    <message>
        <source>the files of the Trash</source>
        <translation>ごみ箱のファイル</translation>
    </message>
    <message>
        <source>the free space of a file system</source>
        <translation>ファイルシステムの空き領域</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The free space of the file system was filled with files of a generated pattern, flushed to the device, and the files were removed. What the fill could not reach is given below with the figures.</source>
        <translation>ファイルシステムの空き領域を生成したパターンのファイルで埋め、デバイスに書き出してから、そのファイルを削除しました。埋められなかった部分は下の数値に示します。</translation>
    </message>
    <message>
        <source>every overwritten block was read back</source>
        <translation>上書きしたすべてのブロックを読み戻しました</translation>
    </message>
    <message>
        <source>nothing was read back; only the block maps before and after the overwrite were compared</source>
        <translation>読み戻しは行わず、上書き前後のブロックマップだけを比較しました</translation>
    </message>
    <message>
        <source>samples of the overwritten blocks were read back, spread over the whole file; a block not read is not proven</source>
        <translation>上書きしたブロックの標本をファイル全体から読み戻しました。読まなかったブロックは証明されていません</translation>
    </message>
    <message>
        <source>Each file was renamed to throwaway names, its data blocks were overwritten once, in place, with a generated pattern, and flushed to the device. Then the overwrite was verified (mode: %1): %2. Then the file was cut to zero length and its name erased. Where a step was not done, the file&apos;s line says so.</source>
        <translation>各ファイルを使い捨ての名前に変え、そのデータブロックを生成したパターンでその場で 1 回上書きし、デバイスに書き出しました。次に上書きを検証しました (モード: %1): %2。その後ファイルを長さ 0 に切り詰め、名前を消去しました。行われなかった手順は、そのファイルの行に記されています。</translation>
    </message>
    <message>
        <source>Spare cells of solid-state drives: such a drive writes an overwrite to cells of its own choosing, and older copies in its spare cells are out of reach of any overwrite and of this verification. (Stated for every disk that is solid-state or whose kind is unknown.)</source>
        <translation>ソリッドステートドライブの予備セル: このようなドライブは上書きを自ら選んだセルに書き込み、予備セルに残る古いコピーにはどんな上書きもこの検証も届きません。(ソリッドステートまたは種類不明のディスクすべてについて記載しています。)</translation>
    </message>
    <message>
        <source>Remapped sectors and the disk&apos;s own caches: what a disk has moved away from its bad sectors is beyond what any program can write or read.</source>
        <translation>再割り当てされたセクターとディスク自身のキャッシュ: ディスクが不良セクターから移したデータは、どのプログラムも書くことも読むこともできません。</translation>
    </message>
    <message>
        <source>Journal copies: the file system keeps a journal, which may hold copies of data or names written earlier; the overwrite does not reach it.</source>
        <translation>ジャーナル内のコピー: ファイルシステムはジャーナルを持ち、以前に書かれたデータや名前のコピーが残っていることがあります。上書きはそこに届きません。</translation>
    </message>
    <message>
        <source>Copy-on-write: the file system writes changes to new blocks, so the old blocks may remain until they are reused.</source>
        <translation>コピーオンライト: ファイルシステムは変更を新しいブロックに書くため、古いブロックは再利用されるまで残ることがあります。</translation>
    </message>
    <message>
        <source>Snapshots: a snapshot of the file system or of the storage under it (a volume, a virtual machine&apos;s disk) taken before the run keeps the old contents.</source>
        <translation>スナップショット: 実行前に取られたファイルシステムやその下のストレージ (ボリューム、仮想マシンのディスク) のスナップショットには古い内容が残ります。</translation>
    </message>
    <message>
        <source>Shared blocks: blocks a file shared with other files stay with those files.</source>
        <translation>共有ブロック: ファイルが他のファイルと共有していたブロックは、それらのファイルに残ります。</translation>
    </message>
    <message>
        <source>Storage out of reach: a network, user-space, union or memory file system decides itself where data goes; nothing on it was proven on a device.</source>
        <translation>届かないストレージ: ネットワーク、ユーザー空間、ユニオン、メモリのファイルシステムはデータの置き場所を自ら決めます。その上では何もデバイス上で証明されていません。</translation>
    </message>
    <message>
        <source>Other names: a file had other names, which were not deleted.</source>
        <translation>別の名前: ファイルには別の名前があり、それらは削除されていません。</translation>
    </message>
    <message>
        <source>Space in use: the files that exist, and the free space the fill could not take (given above), were not overwritten; nor were copies of deleted files kept elsewhere (backups, other disks).</source>
        <translation>使用中の領域: 存在するファイルと、埋められなかった空き領域 (上記) は上書きされていません。別の場所に保存された削除済みファイルのコピー (バックアップ、他のディスク) も同様です。</translation>
    </message>
    <message>
        <source>Other copies of a file: backups, copies that programs made (saved versions, caches, thumbnails, swap) and files with the same contents are not among the files listed.</source>
        <translation>ファイルの他のコピー: バックアップ、プログラムが作ったコピー (保存された版、キャッシュ、サムネイル、スワップ)、同じ内容のファイルは、一覧のファイルに含まれていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) may have their old contents left on the disk, as their verdicts say.</source>
        <translation>
            <numerusform>%n 個のファイルは、その判定のとおり古い内容がディスクに残っている可能性があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be verified: nothing is proven of where their old contents went.</source>
        <translation>
            <numerusform>%n 個のファイルは検証できませんでした。古い内容の行方は何も証明されていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>checked on the device</source>
        <translation>デバイス上で確認</translation>
    </message>
    <message>
        <source>checked through the file, past the cache</source>
        <translation>キャッシュを通さずファイル経由で確認</translation>
    </message>
    <message>
        <source>checked by the block maps only</source>
        <translation>ブロックマップのみで確認</translation>
    </message>
    <message>
        <source>nothing could be checked</source>
        <translation>何も確認できませんでした</translation>
    </message>
    <message>
        <source>not overwritten: %1</source>
        <translation>上書きされていない: %1</translation>
    </message>
    <message>
        <source>left as: %1</source>
        <translation>残った状態: %1</translation>
    </message>
    <message>
        <source>done: filled and given back</source>
        <translation>完了: 埋めてから解放しました</translation>
    </message>
    <message>
        <source>stopped by the user; the fill files are gone</source>
        <translation>ユーザーが停止しました。埋め用のファイルは削除済みです</translation>
    </message>
    <message>
        <source>refused: nothing was written</source>
        <translation>拒否: 何も書いていません</translation>
    </message>
    <message>
        <source>declined: nothing was written</source>
        <translation>取り消し: 何も書いていません</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Free before</source>
        <translation>事前の空き</translation>
    </message>
    <message>
        <source>Overwritten and flushed</source>
        <translation>上書きして書き出し</translation>
    </message>
    <message>
        <source>Free when full, not reached</source>
        <translation>満杯時の空き (届かず)</translation>
    </message>
    <message>
        <source>Of that, the superuser&apos;s reserve</source>
        <translation>うちスーパーユーザーの予約分</translation>
    </message>
    <message>
        <source>Free after</source>
        <translation>事後の空き</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>Size of the files</source>
        <translation>ファイルのサイズ</translation>
    </message>
    <message>
        <source>Bytes checked</source>
        <translation>確認したバイト数</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>What was deleted</source>
        <translation>削除したもの</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>実行者</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (ユーザー ID %2)</translation>
    </message>
    <message>
        <source>On the host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>%1 is there, but is no good signature of this report</source>
        <translation>%1 はありますが、このレポートの有効な署名ではありません</translation>
    </message>
    <message>
        <source>signed with the %1 key, in %2</source>
        <translation>鍵 %1 で署名 (%2)</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>署名なし</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>To check it</source>
        <translation>確認方法</translation>
    </message>
    <message>
        <source>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</source>
        <translation>tarnex --check-report --signer=ALLOWED_SIGNERS -- %1</translation>
    </message>
    <message>
        <source>The files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Certificate of deletion</source>
        <translation>削除証明書</translation>
    </message>
    <message>
        <source>What Tarnex did and what its verification proved, as its report records it. It claims compliance with no standard.</source>
        <translation>Tarnex が行ったことと、その検証が証明したことを、レポートの記録どおりに示します。どの規格への準拠も主張しません。</translation>
    </message>
    <message>
        <source>The free space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>What this does not reach</source>
        <translation>これが届かないもの</translation>
    </message>
    <message>
        <source>tarnex: %1 is not whole, so no certificate was written: %2</source>
        <translation>tarnex: %1 は完全ではないため、証明書は書かれませんでした: %2</translation>
    </message>
    <message>
        <source>tarnex: cannot write the certificate %1: %2</source>
        <translation>tarnex: 証明書 %1 を書けません: %2</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <translation>レポート %1 を書けません: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 中 %1</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Say for each file what a secure delete could not reach, and exit (0: nothing found, 1: something found, 2: a file could not be examined).</source>
        <translation>各ファイルについて、安全な削除では届かないものを示して終了します (0: 何も見つからなかった、1: 何か見つかった、2: 調べられないファイルがあった)。</translation>
    </message>
    <message>
        <source>tarnex: %1 needs at least one PATH</source>
        <translation>tarnex: %1 には PATH が少なくとも 1 つ必要です</translation>
    </message>
    <message>
        <source>This is what an interrupted delete left, partly overwritten; &quot;tarnex --resume&quot; finishes that delete from where it stopped.</source>
        <translation>これは中断された削除が残したもので、一部が上書きされています。&quot;tarnex --resume&quot; がその削除を止まったところから完了します。</translation>
    </message>
    <message>
        <source>This name is the one a delete gives a file on its way out: it may be what an interrupted delete left, partly overwritten, of which no record is kept; deleting it (&quot;tarnex --delete&quot;) finishes that delete.</source>
        <translation>この名前は削除がファイルを消す途中で付ける名前です。記録の残っていない中断された削除が残した、一部上書き済みのものかもしれません。これを削除する (&quot;tarnex --delete&quot;) とその削除が完了します。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>A file to select, or a directory to open. Several files of one directory are selected together.</source>
        <translation>選択するファイル、または開くフォルダー。同じフォルダーにある複数のファイルはまとめて選択されます。</translation>
    </message>
    <message>
        <source>Overwrite the free space of the file system that holds DIR, the one PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask).</source>
        <translation>DIR (ただ 1 つの PATH) を含むファイルシステムの空き領域を上書きして終了します (0: 完了、1: 失敗または停止、2: 確認できない)。</translation>
    </message>
    <message>
        <source>Deletes files so that their contents and names are hard to recover.
Nothing is deleted before you confirm it.</source>
        <translation>ファイルを、その内容と名前を復元しにくい形で削除します。
確認するまでは何も削除されません。</translation>
    </message>
    <message>
        <source>Delete the given files without a window, after one question on the terminal. Exit code 0 when every file was deleted, 1 when any was not, 2 for a usage error.</source>
        <translation>端末で 1 回確認したあと、ウィンドウを使わずに指定したファイルを削除します。終了コードは、すべて削除できたとき 0、削除できないものがあったとき 1、使い方の誤りのとき 2 です。</translation>
    </message>
    <message>
        <source>With --delete or --wipe-free-space: go ahead without asking; needed where there is no terminal to ask on.</source>
        <translation>--delete または --wipe-free-space と共に使い、確認せずに実行します。確認できる端末がない場合に必要です。</translation>
    </message>
    <message>
        <source>With --delete: one line for each file deleted.</source>
        <translation>--delete と共に使い、削除したファイルごとに 1 行出力します。</translation>
    </message>
    <message>
        <source>--delete cannot be given with --check or --wipe-free-space</source>
        <translation>--delete は --check や --wipe-free-space と一緒には指定できません</translation>
    </message>
    <message>
        <source>--verbose goes with --delete</source>
        <translation>--verbose は --delete と一緒に使います</translation>
    </message>
    <message>
        <source>--yes goes with --delete or --wipe-free-space</source>
        <translation>--yes は --delete または --wipe-free-space と一緒に使います</translation>
    </message>
    <message>
        <source>--delete needs at least one file</source>
        <translation>--delete にはファイルが少なくとも 1 つ必要です</translation>
    </message>
    <message>
        <source>With --delete: delete folders and everything in them.</source>
        <translation>--delete と共に使い、フォルダーを中身ごと削除します。</translation>
    </message>
    <message>
        <source>With --delete: empty the Trash securely, with the trash folders of other mounted file systems that are yours.</source>
        <translation>--delete と共に使い、ごみ箱を安全に空にします。マウントされている他のファイルシステム上の自分のごみ箱フォルダーも含みます。</translation>
    </message>
    <message>
        <source>With --delete: how much of each overwrite is read back: sample (the default), full, or none (the block maps are still compared).</source>
        <translation>--delete と共に使い、各上書きをどれだけ読み戻すかを指定します: sample (既定)、full、none (ブロックマップの比較は行います)。</translation>
    </message>
    <message>
        <source>--%1 goes with --delete</source>
        <translation>--%1 は --delete と一緒に使います</translation>
    </message>
    <message>
        <source>--verify goes with --delete</source>
        <translation>--verify は --delete と一緒に使います</translation>
    </message>
    <message>
        <source>--report needs --delete or --wipe-free-space</source>
        <translation>--report には --delete または --wipe-free-space が必要です</translation>
    </message>
    <message>
        <source>--verify is sample, full or none, not &apos;%1&apos;</source>
        <translation>--verify は sample、full、none のいずれかで、「%1」は使えません</translation>
    </message>
    <message>
        <source>--report needs a FILE, or - for standard output</source>
        <translation>--report には FILE (標準出力なら -) が必要です</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Finish, without a window, every delete that was interrupted (by a kill, a crash or a power cut) and is kept in the journal of deletes under way. One line for each. Exit code 0 when all were finished.</source>
        <translation>中断された削除 (kill、クラッシュ、停電による) のうち、進行中の削除のジャーナルに残っているものを、ウィンドウを使わずにすべて完了します。1 件ごとに 1 行出力します。すべて完了したとき終了コードは 0 です。</translation>
    </message>
    <message>
        <source>--resume takes no files and no other mode</source>
        <translation>--resume にはファイルも他のモードも指定できません</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>「%1 --help」を参照してください。</translation>
    </message>
    <message>
        <source>With --delete: write one JSON object per file to FILE, or to standard output when FILE is -; with --wipe-free-space, one of its outcome.</source>
        <translation>--delete と共に使い、ファイルごとに JSON オブジェクトを 1 つ FILE に書き出します (FILE が - なら標準出力)。--wipe-free-space と共に使うと、その結果を 1 つ書き出します。</translation>
    </message>
    <message>
        <source>Open the window on the parent of DIR and ask at once about deleting DIR with everything in it, as the file managers&apos; &quot;Shred Folder with Tarnex&quot; does.</source>
        <translation>DIR の親フォルダーでウィンドウを開き、DIR を中身ごと削除するかをすぐに尋ねます。ファイルマネージャーの「Tarnex でフォルダーをシュレッド」と同じです。</translation>
    </message>
    <message>
        <source>--wipe-free-space cannot be given with --check</source>
        <translation>--wipe-free-space と --check は同時に指定できません</translation>
    </message>
    <message>
        <source>--wipe-free-space needs one directory</source>
        <translation>--wipe-free-space にはフォルダーを 1 つだけ指定してください</translation>
    </message>
    <message>
        <source>With --delete --trash: only what has been in the Trash longer than DAYS days, by the date the Trash keeps for each; what has no readable date stays.</source>
        <translation>--delete --trash と共に: ごみ箱に DAYS 日より長く入っているものだけを、ごみ箱が項目ごとに記録している日付で選びます。読める日付のないものは残ります。</translation>
    </message>
    <message>
        <source>With --older-than: a run of the timer: the report goes to a new file in the reports folder beside the journal, where reports older than 90 days are removed, and a desktop notification tells what was destroyed.</source>
        <translation>--older-than と共に: タイマーによる実行です。レポートはジャーナルの隣のレポートフォルダーの新しいファイルに書かれ、そこでは 90 日より古いレポートが削除されます。破棄したものはデスクトップ通知で知らせます。</translation>
    </message>
    <message>
        <source>--older-than goes with --delete --trash</source>
        <translation>--older-than は --delete --trash と共に指定します</translation>
    </message>
    <message>
        <source>--scheduled goes with --older-than</source>
        <translation>--scheduled は --older-than と共に指定します</translation>
    </message>
    <message>
        <source>--scheduled writes its own report; leave out --report</source>
        <translation>--scheduled は自分のレポートを書きます。--report は外してください</translation>
    </message>
    <message>
        <source>--older-than is a number of days up to 36500, not &apos;%1&apos;</source>
        <translation>--older-than は 36500 までの日数です。「%1」ではありません</translation>
    </message>
    <message>
        <source>With --report=FILE: sign the report, once it is closed, with the OpenSSH key KEY into FILE.sig (ssh-keygen -Y sign).</source>
        <translation>--report=FILE と共に使い、閉じたレポートに OpenSSH 鍵 KEY で署名して FILE.sig に書きます (ssh-keygen -Y sign)。</translation>
    </message>
    <message>
        <source>Say whether REPORT is whole as it was written, naming the first line that was changed, removed or moved, and, when it is signed, with which key. Exit code 0 when it is whole (and with --signer, signed by one of them), 1 when not.</source>
        <translation>REPORT が書かれたとおり完全かどうかを示し、変更・削除・移動された最初の行を挙げ、署名があればその鍵を示します。完全なら (--signer があればその誰かの署名もあれば) 終了コード 0、そうでなければ 1。</translation>
    </message>
    <message>
        <source>With --check-report: the report must be signed by a key of this allowed signers file (as ssh-keygen reads it).</source>
        <translation>--check-report と共に使い、レポートがこの許可署名者ファイル (ssh-keygen の形式) の鍵で署名されていることを求めます。</translation>
    </message>
    <message>
        <source>Render the whole report REPORT as a certificate of what was done and proven, as HTML on standard output or into the file of -o.</source>
        <translation>完全なレポート REPORT を、行ったことと証明したことの証明書として、HTML で標準出力か -o のファイルに書き出します。</translation>
    </message>
    <message>
        <source>With --certificate: the file to write, a PDF when its name ends in .pdf, HTML when in .html or .htm.</source>
        <translation>--certificate と共に使い、書き出すファイルを指定します。名前が .pdf で終われば PDF、.html か .htm なら HTML です。</translation>
    </message>
    <message>
        <source>--sign needs --report=FILE, a file to sign</source>
        <translation>--sign には署名するファイル --report=FILE が必要です</translation>
    </message>
    <message>
        <source>--sign needs a KEY</source>
        <translation>--sign には KEY が必要です</translation>
    </message>
    <message>
        <source>--signer goes with --check-report</source>
        <translation>--signer は --check-report と共に使います</translation>
    </message>
    <message>
        <source>-o goes with --certificate</source>
        <translation>-o は --certificate と共に使います</translation>
    </message>
    <message>
        <source>--%1 takes no other mode</source>
        <translation>--%1 は他のモードと併用できません</translation>
    </message>
    <message>
        <source>--%1 needs one REPORT</source>
        <translation>--%1 には REPORT が 1 つ必要です</translation>
    </message>
    <message>
        <source>--signer needs an ALLOWED_SIGNERS file</source>
        <translation>--signer には ALLOWED_SIGNERS ファイルが必要です</translation>
    </message>
    <message>
        <source>-o names a .pdf or .html file, not &apos;%1&apos;</source>
        <translation>-o には &apos;%1&apos; ではなく .pdf か .html のファイルを指定します</translation>
    </message>
    <message>
        <source>With --delete -r or --trash: then overwrite the journal of each file system the deleted folders were on, which keeps their names; without the free space, which --wipe-free-space overwrites as well.</source>
        <translation>--delete -r または --trash と共に: 続けて、削除したフォルダーがあった各ファイルシステムのジャーナル(その名前を保持している)を上書きします。空き領域は含みません(--wipe-free-space はそれも上書きします)。</translation>
    </message>
    <message>
        <source>--clean-journal goes with --delete -r or --trash</source>
        <translation>--clean-journal は --delete -r または --trash と共に使います</translation>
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
        <translation>使い方: %1 [オプション] [PATH...]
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
        <translation>--delete と一緒に: エラーと確認の質問以外は表示しません。進行状況も概要も表示しません。</translation>
    </message>
    <message>
        <source>With --delete: change nothing; print what would be deleted, one path a line on standard output, and the findings on standard error. Exit code 0 when nothing stands in the way, 2 when something would be refused.</source>
        <translation>--delete と一緒に: 何も変更せず、削除される対象を標準出力に 1 行 1 パスで、検出事項を標準エラー出力に表示します。終了コードは妨げるものがなければ 0、拒否されるものがあれば 2 です。</translation>
    </message>
    <message>
        <source>With --check, print one JSON object per file; with --resume, one per interrupted delete.</source>
        <translation>--check では 1 ファイルごとに、--resume では中断された削除ごとに JSON オブジェクトを 1 つ出力します。</translation>
    </message>
    <message>
        <source>--quiet cannot be given with --verbose</source>
        <translation>--quiet は --verbose と一緒に指定できません</translation>
    </message>
    <message>
        <source>--dry-run changes nothing; leave out --report, --clean-journal and --scheduled</source>
        <translation>--dry-run は何も変更しません。--report、--clean-journal、--scheduled は指定しないでください</translation>
    </message>
    <message>
        <source>--json goes with --check or --resume</source>
        <translation>--json は --check か --resume と一緒に使います</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete this file? [y/N] </source>
        <translation>このファイルを削除しますか? [y/N] </translation>
    </message>
    <message>
        <source>Delete these %1 files? [y/N] </source>
        <translation>これら %1 個のファイルを削除しますか? [y/N] </translation>
    </message>
    <message>
        <source>--delete needs at least one file
</source>
        <translation>--delete にはファイルが少なくとも 1 つ必要です
</translation>
    </message>
    <message>
        <source>not on a terminal, so nothing to confirm with; give --yes to delete without asking
</source>
        <translation>端末がないため確認できません。確認なしで削除するには --yes を指定してください
</translation>
    </message>
    <message>
        <source>nothing was deleted
</source>
        <translation>何も削除されていません
</translation>
    </message>
    <message>
        <source>: deleted</source>
        <translation>: 削除しました</translation>
    </message>
    <message>
        <source> (%1 bytes of the old blocks do not hold the pattern)</source>
        <translation> (古いブロックのうち %1 バイトにパターンが入っていません)</translation>
    </message>
    <message>
        <source>stopping after the file under way
</source>
        <translation>処理中のファイルの後で停止します
</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>レポート %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be written completely
</source>
        <translation>レポート %1 をすべて書き込めませんでした
</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot delete %1: %2
</source>
        <translation>%1 を削除できません: %2
</translation>
    </message>
    <message>
        <source>The files named above as not deletable are left as they are.
</source>
        <translation>上で削除できないと示したファイルはそのまま残します。
</translation>
    </message>
</context>
<context>
    <name>DeleteTexts</name>
    <message>
        <source>1 file</source>
        <translation>1 個のファイル</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>It was file %1 of %2</source>
        <translation>%2 個中 %1 個目のファイルでした</translation>
    </message>
    <message>
        <source>; none was deleted before it</source>
        <extracomment>Follows &quot;It was file 3 of 5&quot;.</extracomment>
        <translation>。それより前に削除されたファイルはありません</translation>
    </message>
    <message>
        <source>; the file before it was deleted</source>
        <translation>。その前のファイルは削除されました</translation>
    </message>
    <message>
        <source>; the %1 files before it were deleted</source>
        <translation>。それより前の %1 個のファイルは削除されました</translation>
    </message>
    <message>
        <source>, the one after it was left alone</source>
        <extracomment>Follows &quot;It was file 3 of 5; the 2 files before it were deleted&quot;.</extracomment>
        <translation>。その後のファイルはそのまま残っています</translation>
    </message>
    <message>
        <source>, the %1 after it were left alone</source>
        <translation>。その後の %1 個のファイルはそのまま残っています</translation>
    </message>
    <message>
        <source>Stopped after the file was deleted.</source>
        <translation>ファイルを削除したあとで停止しました。</translation>
    </message>
    <message>
        <source>Stopped before the file was started; it was left as it was.</source>
        <translation>ファイルに着手する前に停止しました。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2.</source>
        <translation>%2 個中 %1 で停止しました。</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>削除済み: %1</translation>
    </message>
    <message>
        <source>Not started, left as they were: %1</source>
        <translation>未着手のためそのまま: %1</translation>
    </message>
    <message>
        <source>Delete.. %1</source>
        <extracomment>The question before one file is deleted; %1 is its path.</extracomment>
        <translation>%1 を削除しますか?</translation>
    </message>
    <message>
        <source>Delete.. %1 files</source>
        <extracomment>The question before several files are deleted; their paths follow.</extracomment>
        <translation>%1 個のファイルを削除しますか?</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>残り約 %1 時間 %2 分</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.
It is left in its directory as &quot;~&quot;, partly overwritten: %2 of %3 are on the disk. Run &quot;tarnex --resume&quot; or delete &quot;~&quot; to finish it.</source>
        <translation>%1 の上書き中に停止しました。
ファイルは一部だけ上書きされた状態で、フォルダー内に「~」として残っています (%3 中 %2 がディスク上)。完了するには「tarnex --resume」を実行するか、「~」を削除してください。</translation>
    </message>
    <message>
        <source>Could not start the deleting process: %1</source>
        <translation>削除用のプロセスを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>(less than 1% sampled)</source>
        <translation>（1% 未満を抜き取り検査）</translation>
    </message>
    <message>
        <source>(%1% sampled)</source>
        <extracomment>%1 is a whole number of percent, of the file&apos;s old contents read back.</extracomment>
        <translation>（%1% を抜き取り検査）</translation>
    </message>
    <message>
        <source>During the delete another program saved a new file under the name %1; the file confirmed was destroyed, and that new file was left as it is.</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>削除中に別のプログラムが %1 という名前で新しいファイルを保存しました。確認したファイルは破棄され、その新しいファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk; &quot;tarnex --wipe-free-space %1&quot; overwrites it there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>確認したファイルがディスクの空き領域に残っている可能性があります。「tarnex --wipe-free-space %1」でそこを上書きできます。</translation>
    </message>
    <message>
        <source>The file confirmed may be left in the free space of its disk. Wipe the free space of %1 now?</source>
        <translation>確認したファイルがディスクの空き領域に残っている可能性があります。%1 の空き領域を今すぐ消去しますか?</translation>
    </message>
    <message>
        <source>moved: the file system wrote the overwrite to other blocks, so the old contents stay in blocks it now counts as free; &quot;tarnex --wipe-free-space %1&quot; overwrites them there.</source>
        <extracomment>%1 is the folder; the command stays as it is.</extracomment>
        <translation>moved: ファイルシステムが上書きを別のブロックに書いたため、古い内容はいま空きとして扱われるブロックに残っています。&quot;tarnex --wipe-free-space %1&quot; がそこを上書きします。</translation>
    </message>
    <message>
        <source>No files are selected </source>
        <translation>ファイルが選択されていません </translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>削除しました: %1</translation>
    </message>
    <message>
        <source>Deleted %1 files</source>
        <translation>%1 個のファイルを削除しました</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <comment>the file being deleted, its number and how many</comment>
        <translation>%1 (%3 個中 %2 個目のファイル)</translation>
    </message>
</context>
<context>
    <name>DirectoryReader</name>
    <message>
        <source>The directory holds more names than the list can show</source>
        <translation>フォルダー内の名前が、一覧に表示できる数を超えています</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>A failure&apos;s message made a sentence: the full stop the message lacks.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>The name is a directory; only plain files are deleted.</source>
        <translation>この名前はフォルダーです。削除できるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <source>The name is a symbolic link; only plain files are deleted, never through a link.</source>
        <translation>この名前はシンボリックリンクです。削除できるのは通常のファイルだけで、リンクを通して削除することはありません。</translation>
    </message>
    <message>
        <source>The name is a FIFO (a named pipe); only plain files are deleted.</source>
        <translation>この名前は FIFO (名前付きパイプ) です。削除できるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <source>The name is a socket; only plain files are deleted.</source>
        <translation>この名前はソケットです。削除できるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <source>The name is a device; only plain files are deleted.</source>
        <translation>この名前はデバイスです。削除できるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <source>The name is not a plain file; only plain files are deleted.</source>
        <translation>この名前は通常のファイルではありません。削除できるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <source>Another program moved or replaced the file meanwhile.</source>
        <translation>その間に別のプログラムがファイルを移動または置き換えました。</translation>
    </message>
    <message>
        <source>The disk took no more data.</source>
        <translation>ディスクがそれ以上データを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The path is too long, or does not end in the name of a file.</source>
        <translation>パスが長すぎるか、ファイル名で終わっていません。</translation>
    </message>
    <message>
        <source>It happened while the file&apos;s directory was opened.</source>
        <translation>ファイルのあるフォルダーを開いているときに起きました。</translation>
    </message>
    <message>
        <source>It happened while the file was looked up.</source>
        <translation>ファイルを調べているときに起きました。</translation>
    </message>
    <message>
        <source>It happened while the file was opened for writing.</source>
        <translation>ファイルを書き込み用に開いているときに起きました。</translation>
    </message>
    <message>
        <source>It happened while the file was renamed to a temporary name.</source>
        <translation>ファイルを一時的な名前に変更しているときに起きました。</translation>
    </message>
    <message>
        <source>It happened while the file was overwritten.</source>
        <translation>ファイルを上書きしているときに起きました。</translation>
    </message>
    <message>
        <source>It happened while the file was cut to zero length.</source>
        <translation>ファイルを長さ 0 に切り詰めているときに起きました。</translation>
    </message>
    <message>
        <source>It happened while the file was erased.</source>
        <translation>ファイルを消去しているときに起きました。</translation>
    </message>
    <message>
        <source>It happened while the temporary name ~ was cleaned up.</source>
        <translation>一時的な名前 ~ を片付けているときに起きました。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>ドライブが無効です</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み取ろうとしました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数値の入力が無効です</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number.</extracomment>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>Nothing was changed, except that the file&apos;s owner may now read and write it.</source>
        <translation>ファイルの所有者が読み書きできるようになったこと以外は、何も変更されていません。</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has not been overwritten.</source>
        <translation>ファイルの名前は ~~~~~~~~.~~~ になっており、上書きはされていません。</translation>
    </message>
    <message>
        <source>The file is now named ~ and has not been overwritten.</source>
        <translation>ファイルの名前は ~ になっており、上書きはされていません。</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been partly overwritten.</source>
        <translation>ファイルの名前は ~ になっており、一部だけ上書きされています。</translation>
    </message>
    <message>
        <source>The file is now named ~ and has been overwritten.</source>
        <translation>ファイルの名前は ~ になっており、上書きされています。</translation>
    </message>
    <message>
        <source>The file&apos;s contents were destroyed and its name is gone; only the clean-up of the last temporary name failed.</source>
        <translation>ファイルの内容は破壊され、名前も消えています。最後の一時的な名前の片付けだけが失敗しました。</translation>
    </message>
    <message>
        <source>The file, or a directory on its path, does not exist.</source>
        <translation>ファイル、またはそのパス上のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>A name on the path is not a directory.</source>
        <translation>パス上の名前にフォルダーでないものがあります。</translation>
    </message>
    <message>
        <source>The name or the path is too long.</source>
        <translation>名前またはパスが長すぎます。</translation>
    </message>
    <message>
        <source>The file system refused the request as invalid.</source>
        <translation>ファイルシステムが要求を無効として拒否しました。</translation>
    </message>
    <message>
        <source>This program has too many files open.</source>
        <translation>このプログラムが開いているファイルが多すぎます。</translation>
    </message>
    <message>
        <source>The system has too many files open.</source>
        <translation>システム全体で開いているファイルが多すぎます。</translation>
    </message>
    <message>
        <source>You do not have permission for the file or its directory.</source>
        <translation>このファイルまたはそのフォルダーに対する権限がありません。</translation>
    </message>
    <message>
        <source>The system does not permit it: the file or its directory may be immutable or append-only, or belong to another user.</source>
        <translation>システムが許可していません。ファイルまたはそのフォルダーが変更不可か追記専用になっているか、別のユーザーのものかもしれません。</translation>
    </message>
    <message>
        <source>Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).</source>
        <translation>別のファイルがすでに一時的な名前 (~~~~~~~~.~~~ または ~) を使っています。</translation>
    </message>
    <message>
        <source>The file system is mounted read-only.</source>
        <translation>ファイルシステムが読み取り専用でマウントされています。</translation>
    </message>
    <message>
        <source>The name is a directory.</source>
        <translation>この名前はフォルダーです。</translation>
    </message>
    <message>
        <source>The name is a symbolic link, or the path has too many of them.</source>
        <translation>この名前はシンボリックリンクであるか、パスに含まれるリンクが多すぎます。</translation>
    </message>
    <message>
        <source>The directory is not empty.</source>
        <translation>フォルダーが空ではありません。</translation>
    </message>
    <message>
        <source>The device is not there or not ready.</source>
        <translation>デバイスが存在しないか、準備ができていません。</translation>
    </message>
    <message>
        <source>The names are on different file systems.</source>
        <translation>名前が別々のファイルシステムにあります。</translation>
    </message>
    <message>
        <source>The file or its device is in use.</source>
        <translation>ファイルまたはそのデバイスが使用中です。</translation>
    </message>
    <message>
        <source>The file is a program that is running.</source>
        <translation>このファイルは実行中のプログラムです。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>ディスク割り当て量を使い切っています。</translation>
    </message>
    <message>
        <source>The file is too large for the file system.</source>
        <translation>ファイルがファイルシステムにとって大きすぎます。</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>ディスクが入出力エラーを報告しました。</translation>
    </message>
    <message>
        <source>Another program holds a lock or lease on the file.</source>
        <translation>別のプログラムがこのファイルのロックまたはリースを保持しています。</translation>
    </message>
    <message>
        <source>The system is out of memory.</source>
        <translation>システムのメモリが不足しています。</translation>
    </message>
    <message>
        <source>The file&apos;s handle on the network file system is no longer valid.</source>
        <translation>ネットワークファイルシステム上のファイルのハンドルが無効になっています。</translation>
    </message>
    <message>
        <source>The file system does not support this operation.</source>
        <translation>ファイルシステムがこの操作に対応していません。</translation>
    </message>
    <message>
        <source>The network file system could not be reached.</source>
        <translation>ネットワークファイルシステムに接続できませんでした。</translation>
    </message>
    <message>
        <source>The system reported error %1 (%2).</source>
        <translation>システムがエラー %1 を報告しました (%2)。</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted; that new file was left as it is.</source>
        <translation>削除中に別のプログラムがファイルの名前で新しいファイルを保存しました。その新しいファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>Another program saved a new file under the file&apos;s name while it was being deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and could not be given its name back.</source>
        <translation>削除中に別のプログラムがファイルの名前で新しいファイルを保存し、その新しいファイルが誤って ~~~~~~~~.~~~ または ~ に名前を変えられ、元の名前に戻せませんでした。</translation>
    </message>
    <message>
        <source>Another program put a file of its own under the temporary name, and that file was erased instead.</source>
        <translation>別のプログラムが一時的な名前で独自のファイルを置いたため、代わりにそのファイルが消去されました。</translation>
    </message>
    <message>
        <source>The file system can rename the file only by replacing whatever has the new name, and cannot give it a second name either; so as not to replace another program&apos;s file, it was not renamed.</source>
        <translation>このファイルシステムは、新しい名前を持つものを置き換える形でしか名前を変更できず、2 つ目の名前を付けることもできません。別のプログラムのファイルを置き換えないよう、名前は変更していません。</translation>
    </message>
    <message>
        <source>The file&apos;s owner may now read and write it: its permissions could not be set back.</source>
        <translation>ファイルの所有者が読み書きできるようになっています。アクセス権を元に戻せませんでした。</translation>
    </message>
    <message>
        <source>The file has lost its set-group-ID bit, which the system removes when a user outside the file&apos;s group changes its permissions.</source>
        <translation>ファイルの set-group-ID ビットが失われました。ファイルのグループ外のユーザーがアクセス権を変更すると、システムがこのビットを外します。</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set back as they were.</source>
        <translation>ファイルのアクセス権を元どおりに戻せませんでした。</translation>
    </message>
    <message>
        <source>Nothing was changed, except the file&apos;s permissions.</source>
        <translation>ファイルのアクセス権以外は、何も変更されていません。</translation>
    </message>
    <message>
        <source>The file still has its name and has been partly overwritten.</source>
        <translation>ファイルは元の名前のままで、一部だけ上書きされています。</translation>
    </message>
    <message>
        <source>The file still has its name and has been overwritten.</source>
        <translation>ファイルは元の名前のままで、上書きされています。</translation>
    </message>
    <message>
        <source>The file still has its name; it has been overwritten and cut to zero length.</source>
        <translation>ファイルは元の名前のままで、上書きされて長さ 0 に切り詰められています。</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been partly overwritten.</source>
        <translation>ファイルの名前は ~~~~~~~~.~~~ になっており、一部だけ上書きされています。</translation>
    </message>
    <message>
        <source>The file is now named ~~~~~~~~.~~~ and has been overwritten.</source>
        <translation>ファイルの名前は ~~~~~~~~.~~~ になっており、上書きされています。</translation>
    </message>
    <message>
        <source>The file has not been overwritten; another program has taken it away from the name it had.</source>
        <translation>ファイルは上書きされていません。別のプログラムが元の名前から移動しました。</translation>
    </message>
    <message>
        <source>The file has been overwritten; another program has taken it away from the name it had.</source>
        <translation>ファイルは上書きされています。別のプログラムが元の名前から移動しました。</translation>
    </message>
    <message>
        <source>The file has been overwritten and cut to zero length, under a name another program gave it.</source>
        <translation>ファイルは上書きされて長さ 0 に切り詰められ、別のプログラムが付けた名前で残っています。</translation>
    </message>
    <message>
        <source>The file&apos;s old contents were overwritten and cut to zero length, and no name is left that leads to them.</source>
        <translation>ファイルの古い内容は上書きされて長さ 0 に切り詰められ、そこにたどり着く名前も残っていません。</translation>
    </message>
    <message>
        <source>It happened while the journal of deletes under way was read or written.</source>
        <translation>進行中の削除のジャーナルを読み書きしているときに起きました。</translation>
    </message>
    <message>
        <source>Another program kept writing to the file while it was overwritten; so as not to cut it with that program&apos;s data still on the disk, it was left under the temporary name. Close that program and delete the file again.</source>
        <translation>上書き中に別のプログラムがファイルへの書き込みを続けました。そのプログラムのデータをディスクに残したまま切り詰めないよう、ファイルは一時的な名前のまま残されました。そのプログラムを閉じてから、もう一度ファイルを削除してください。</translation>
    </message>
    <message>
        <source>Something is mounted on this name (another file system, or a bind mount of a folder or a file); a delete never crosses into it.</source>
        <translation>この名前には何かがマウントされています (別のファイルシステム、またはフォルダーやファイルのバインドマウント)。削除がそこへ及ぶことはありません。</translation>
    </message>
    <message>
        <source>The name now holds another file than the one confirmed: another program replaced or moved the file after the delete was confirmed. What the name holds now was left as it is.</source>
        <translation>その名前には、確認したものとは別のファイルがあります。削除の確認後に別のプログラムがファイルを置き換えたか移動しました。今その名前にあるものはそのままにしてあります。</translation>
    </message>
    <message>
        <source>New entries appeared in this folder while it was being deleted: another program put them there, and they were left as they are, with the folder.</source>
        <translation>削除中にこのフォルダーに新しい項目が現れました。別のプログラムが作ったもので、フォルダーとともにそのまま残しました。</translation>
    </message>
    <message>
        <source>This file was left as it was.</source>
        <translation>このファイルは元のまま残されました。</translation>
    </message>
</context>
<context>
    <name>FolderDeleteCommand</name>
    <message>
        <source>nothing is deleted without a terminal to confirm on; add --yes to delete without asking</source>
        <translation>確認できる端末がないため何も削除しません。確認なしで削除するには --yes を付けてください</translation>
    </message>
    <message>
        <source>Delete? [y/N] </source>
        <translation>削除しますか? [y/N] </translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>ごみ箱を安全に空にします: </translation>
    </message>
    <message>
        <source>file </source>
        <translation>ファイル </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>--delete needs a path, or --trash</source>
        <translation>--delete にはパスか --trash が必要です</translation>
    </message>
    <message>
        <source>cannot delete </source>
        <translation>削除できません: </translation>
    </message>
    <message>
        <source>: it is a folder; add -r to delete it and everything in it</source>
        <translation>: フォルダーです。中身ごと削除するには -r を付けてください</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>何も削除されていません。</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>ごみ箱は空です。</translation>
    </message>
    <message>
        <source>old contents may remain on the disk of </source>
        <translation>古い内容がディスクに残っている可能性があるもの: </translation>
    </message>
    <message>
        <source> (the overwrite went elsewhere or did not reach them)</source>
        <translation> (上書きが別の場所に書かれたか、届きませんでした)</translation>
    </message>
    <message>
        <source>Deleted </source>
        <translation>削除しました: </translation>
    </message>
    <message>
        <source>the report could not be written completely</source>
        <translation>レポートをすべて書き込めませんでした</translation>
    </message>
    <message>
        <source>stopped; not started: </source>
        <translation>停止しました。未着手: </translation>
    </message>
    <message>
        <source>: the folder changed after it was counted; nothing of it was deleted</source>
        <translation>: 数えたあとでフォルダーが変わったため、何も削除していません</translation>
    </message>
    <message>
        <source>cannot write the report </source>
        <translation>レポートを書き込めません: </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>Left in the Trash: %1 (%2 newer, %3 without a readable date of deletion).</source>
        <translation>ごみ箱に残るもの: %1 (新しいもの %2、読める削除日のないもの %3)。</translation>
    </message>
    <message>
        <source>Kept %1: it has no readable information file (.trashinfo).</source>
        <translation>%1 を残しました: 読める情報ファイル (.trashinfo) がありません。</translation>
    </message>
    <message>
        <source>Kept %1: its information file (.trashinfo) has no readable date of deletion.</source>
        <translation>%1 を残しました: 情報ファイル (.trashinfo) に読める削除日がありません。</translation>
    </message>
    <message>
        <source>Nothing in the Trash is older than %1.</source>
        <translation>ごみ箱に %1 より古いものはありません。</translation>
    </message>
    <message>
        <source>The Trash was emptied securely of what was older than %1: %2.</source>
        <translation>ごみ箱から %1 より古いものを安全に消去しました: %2。</translation>
    </message>
    <message>
        <source>Emptying the Trash of what was older than %1 did not end well; the report is %2.</source>
        <translation>ごみ箱から %1 より古いものの消去はうまく終わりませんでした。レポートは %2 です。</translation>
    </message>
    <message>
        <source>Deleted %1 older than %2: %3.</source>
        <translation>%2 より古い %1 を削除しました: %3。</translation>
    </message>
    <message>
        <source>no folder for the report: neither XDG_STATE_HOME nor HOME is set</source>
        <translation>レポートのフォルダーがありません: XDG_STATE_HOME も HOME も設定されていません</translation>
    </message>
    <message>
        <source>Empty the Trash securely of what is older than %1: %2</source>
        <translation>ごみ箱から %1 より古いものを安全に消去します: %2</translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>Old contents may remain on the disk of %1 of the folder: the overwrite went elsewhere or did not reach them.</source>
        <translation>フォルダー内の %1 について、古い内容がディスクに残っている可能性があります。上書きが別の場所に書かれたか、届きませんでした。</translation>
    </message>
    <message>
        <source>%1 changed after it was counted; nothing of it was deleted.</source>
        <translation>数えたあとで %1 が変わったため、何も削除していません。</translation>
    </message>
    <message>
        <source>the Trash</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>ごみ箱は空です。</translation>
    </message>
    <message>
        <source>Empty the Trash securely: </source>
        <translation>ごみ箱を安全に空にします: </translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>削除しました: %1。</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1, at file %2 of %3: %4.</source>
        <translation>%1 の削除中、%3 個中 %2 個目のファイルで削除プロセスが終了しました: %4。</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>%1 の削除中に削除プロセスが終了しました。</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <translation>ディレクトリに「%1」として残っています: %3 のうち少なくとも %2 がディスク上で上書きされています。</translation>
    </message>
    <message>
        <source>Destroyed: %1 of %2. Left: %3, and the folders that hold them.</source>
        <translation>破棄: %2 のうち %1。残り: %3 と、それを含むフォルダー。</translation>
    </message>
    <message>
        <source>Empty the Trash again to destroy what is left.</source>
        <translation>残りを破棄するには、もう一度ごみ箱を空にしてください。</translation>
    </message>
    <message>
        <source>Delete %1 again to destroy what is left.</source>
        <translation>残りを破棄するには、もう一度 %1 を削除してください。</translation>
    </message>
    <message>
        <source>Finish the file left as &quot;%1&quot; now?</source>
        <translation>「%1」として残ったファイルを今すぐ完了しますか?</translation>
    </message>
</context>
<context>
    <name>FolderText</name>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source> file</source>
        <translation> 個のファイル</translation>
    </message>
    <message>
        <source> files</source>
        <translation> 個のファイル</translation>
    </message>
    <message>
        <source> folder</source>
        <translation> 個のフォルダー</translation>
    </message>
    <message>
        <source> folders</source>
        <translation> 個のフォルダー</translation>
    </message>
    <message>
        <source> in </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Delete.. </source>
        <translation>削除しますか.. </translation>
    </message>
    <message>
        <source>and everything in it: </source>
        <translation>とその中身すべて: </translation>
    </message>
    <message>
        <source>: not a folder (a link is never followed)</source>
        <translation>: フォルダーではありません (リンクをたどることはありません)</translation>
    </message>
    <message>
        <source>: the root directory is never deleted</source>
        <translation>: ルートディレクトリは削除しません</translation>
    </message>
    <message>
        <source>: your home directory, and every folder that holds it, is never deleted</source>
        <translation>: ホームフォルダーと、それを含むフォルダーは削除しません</translation>
    </message>
    <message>
        <source>: other file systems are mounted in it, and a delete never crosses into them:</source>
        <translation>: 中に別のファイルシステムがマウントされています。削除がそこへ及ぶことはありません:</translation>
    </message>
    <message>
        <source>Destroyed: </source>
        <translation>破壊済み: </translation>
    </message>
    <message>
        <source>Left: </source>
        <translation>残り: </translation>
    </message>
    <message>
        <source>Stopped after the file under way.</source>
        <translation>処理中のファイルの後で停止しました。</translation>
    </message>
    <message>
        <source>It is now at </source>
        <translation>現在の場所: </translation>
    </message>
    <message>
        <source> of the folder cannot be deleted, so nothing is:</source>
        <translation> はフォルダー内で削除できないため、何も削除しません:</translation>
    </message>
    <message>
        <source>and </source>
        <translation>ほか </translation>
    </message>
    <message>
        <source> more</source>
        <translation> 件</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 項目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>Left as it is: %1, though the desktop may list its files as trashed: %2 is not a shared folder with the sticky bit, so any user could have put it there.</source>
        <extracomment>%1 is the trash directory, %2 the shared folder that holds it.</extracomment>
        <translation>そのまま残しました: %1。デスクトップではそのファイルがごみ箱にあると表示されることがありますが、%2 はスティッキービットのある共有フォルダーではないため、どのユーザーでもそこに置けたからです。</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWindow</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>空き領域の消去</translation>
    </message>
    <message>
        <source>Looking at the file system...</source>
        <translation>ファイルシステムを調べています...</translation>
    </message>
    <message>
        <source>Free space overwritten</source>
        <translation>空き領域を上書きしました</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>[y/N] </source>
        <translation>[y/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>tarnex: cannot wipe the free space of %1: %2</source>
        <translation>tarnex: %1 の空き領域を消去できません: %2</translation>
    </message>
    <message>
        <source>not asking without a terminal; give --yes to go ahead</source>
        <translation>端末がないため確認できません。実行するには --yes を指定してください</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>停止しました: 空き領域 %1 を上書きしました。埋め込み用ファイルは削除済みです。</translation>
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
        <translation>%L1 秒</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%L1 分</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%L1 時間</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>種類不明</translation>
    </message>
    <message>
        <source>Not reached: the file system&apos;s journal (%1), which holds recent changes to names and other records.</source>
        <translation>届かないもの: 名前などの最近の変更を保持するファイルシステムのジャーナル (%1)。</translation>
    </message>
    <message>
        <source>Not reached: this file system also writes file data to its journal, where copies of old contents may stay.</source>
        <translation>届かないもの: このファイルシステムはファイルのデータをジャーナルにも書き込むため、古い内容のコピーがそこに残ることがあります。</translation>
    </message>
    <message>
        <source>Not reached: blocks this copy-on-write file system still keeps in use, for snapshots or for files that share them.</source>
        <translation>届かないもの: このコピーオンライト方式のファイルシステムがスナップショットや共有ファイルのためにまだ使っているブロック。</translation>
    </message>
    <message>
        <source>Not reached: the lower layer of this overlay; only its upper layer&apos;s file system is filled.</source>
        <translation>届かないもの: このオーバーレイの下位レイヤー。埋められるのは上位レイヤーのファイルシステムだけです。</translation>
    </message>
    <message>
        <source>Not reached: the solid-state drive&apos;s spare cells, which the drive manages itself; only the drive&apos;s own erase reaches them.</source>
        <translation>届かないもの: ドライブ自身が管理する SSD の予備セル。届くのはドライブ自身の消去機能だけです。</translation>
    </message>
    <message>
        <source>too little free space for a trial</source>
        <translation>試験に使える空き領域が少なすぎます</translation>
    </message>
    <message>
        <source>measured with a trial write of %1</source>
        <translation>%1 の試験書き込みで測定</translation>
    </message>
    <message>
        <source>assumed for a solid-state drive; %1</source>
        <translation>SSD と仮定。%1</translation>
    </message>
    <message>
        <source>assumed for a hard disk; %1</source>
        <translation>ハードディスクと仮定。%1</translation>
    </message>
    <message>
        <source>Overwrite the free space (%1) of the file system that holds %2 (%3)?</source>
        <translation>%2 を含むファイルシステム (%3) の空き領域 (%1) を上書きしますか?</translation>
    </message>
    <message>
        <source>While it runs, other programs writing to that file system may see &quot;disk full&quot;.</source>
        <translation>実行中は、このファイルシステムに書き込む他のプログラムが「ディスクがいっぱい」になることがあります。</translation>
    </message>
    <message>
        <source>At %1 (%2) that is expected to take about %3.</source>
        <translation>%1 (%2) では、およそ %3 かかる見込みです。</translation>
    </message>
    <message>
        <source>Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.</source>
        <translation>%2 を含むファイルシステム (%3) の空き領域 %1 を %4 で上書きしました (%5)。</translation>
    </message>
    <message>
        <source>The file system was full for %1.</source>
        <translation>ファイルシステムは %1 の間いっぱいでした。</translation>
    </message>
    <message>
        <source>Free space: %1 before, %2 after.</source>
        <translation>空き領域: 前 %1、後 %2。</translation>
    </message>
    <message>
        <source>Not reached: %1 reserved for the superuser, which only root can overwrite.</source>
        <translation>届かないもの: スーパーユーザー用に予約された %1。上書きできるのは root だけです。</translation>
    </message>
    <message>
        <source>Not reached: %1 beyond your disk quota.</source>
        <translation>届かないもの: ディスク割り当て量を超える %1。</translation>
    </message>
    <message>
        <source>Not reached: %1 that the file system keeps for its own records.</source>
        <translation>届かないもの: ファイルシステムが自身の管理情報用に確保している %1。</translation>
    </message>
    <message>
        <source>Overwritten %1 of %2 free (%3)</source>
        <translation>空き %2 のうち %1 を上書き (%3)</translation>
    </message>
    <message>
        <source>tarnex: cannot write the report to %1: %2</source>
        <translation>tarnex: レポートを %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>It is on a network file system, whose blocks are on another machine.</source>
        <translation>ブロックが別のマシン上にあるネットワークファイルシステム上にあります。</translation>
    </message>
    <message>
        <source>It is on a file system in memory, which filling would take from the programs that run.</source>
        <translation>メモリ上のファイルシステムにあり、埋めると実行中のプログラムからメモリを奪ってしまいます。</translation>
    </message>
    <message>
        <source>tarnex: --wipe-free-space needs a directory, and %1 is none</source>
        <translation>tarnex: --wipe-free-space にはフォルダーが必要ですが、%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>tarnex: the report %1 could not be written completely</source>
        <translation>tarnex: レポート %1 を最後まで書けませんでした</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unexpected failure of an unknown kind</source>
        <translation>種類の分からない予期しないエラー</translation>
    </message>
</context>
<context>
    <name>JournalPass</name>
    <message>
        <source>%1 s</source>
        <translation>%L1 秒</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%L1 分</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%L1 MiB/s</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>種類不明</translation>
    </message>
    <message>
        <source>journal: this file system (%1) keeps none.</source>
        <translation>ジャーナル: このファイルシステム(%1)にはありません。</translation>
    </message>
    <message>
        <source>journal: not reached; this file system (%1) keeps it on another device, which no write here goes through.</source>
        <translation>ジャーナル: 届きません。このファイルシステム(%1)は別のデバイスに置いており、ここでの書き込みはそこを通りません。</translation>
    </message>
    <message>
        <source>journal: not reached; Tarnex cannot tell where this file system (%1) keeps it, nor go round it.</source>
        <translation>ジャーナル: 届きません。Tarnex にはこのファイルシステム(%1)がどこに置いているか分からず、一周させることもできません。</translation>
    </message>
    <message>
        <source>about %1, estimated: only root can read its size</source>
        <translation>約 %1、推定値: サイズを読めるのは root だけです</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own.</source>
        <translation>続いて、削除したファイルの名前を保持しているジャーナル(%1)を、Tarnex 自身の書き込みで一周させて上書きします。</translation>
    </message>
    <message>
        <source>Then its journal (%1), which keeps the names of deleted files, is overwritten by going round it once with writes of Tarnex&apos;s own; that is expected to take about %2.</source>
        <translation>続いて、削除したファイルの名前を保持しているジャーナル(%1)を、Tarnex 自身の書き込みで一周させて上書きします。所要時間は約 %2 の見込みです。</translation>
    </message>
    <message>
        <source>journal: stopped after %1 of %2 went through it; the names it keeps may remain.</source>
        <translation>ジャーナル: %2 のうち %1 を通したところで停止しました。保持されている名前は残っている可能性があります。</translation>
    </message>
    <message>
        <source>journal: %1 of %2 written through it in %3 (%4), in %5 commits.</source>
        <translation>ジャーナル: %2 のうち %1 を %3 (%4)で書き込みました(コミット %5 回)。</translation>
    </message>
    <message>
        <source>journal: not read back; the device could not be read (%1).</source>
        <translation>ジャーナル: 読み戻していません。デバイスを読めませんでした(%1)。</translation>
    </message>
    <message>
        <source>journal: not read back; reading it from the device takes root.</source>
        <translation>ジャーナル: 読み戻していません。デバイスから読むには root が必要です。</translation>
    </message>
    <message>
        <source>journal: not overwritten; read back %1 from the device, %2 of the %3 deleted names are still there.</source>
        <translation>ジャーナル: 上書きされていません。デバイスから %1 を読み戻したところ、削除した %3 個の名前のうち %2 個がまだ残っています。</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device, none of the %2 deleted names is left.</source>
        <translation>ジャーナル: 上書きしました。デバイスから %1 を読み戻し、削除した %2 個の名前は一つも残っていません。</translation>
    </message>
    <message>
        <source>journal: overwritten; read back %1 from the device.</source>
        <translation>ジャーナル: 上書きしました。デバイスから %1 を読み戻しました。</translation>
    </message>
    <message>
        <source>Journal: %1 of %2 written through it (%3)</source>
        <translation>ジャーナル: %2 のうち %1 を書き込み済み(%3)</translation>
    </message>
    <message>
        <source>The file system&apos;s journal may still keep the deleted names. To overwrite it: tarnex --wipe-free-space &apos;%1&apos; (the free space too), or add --clean-journal to the delete next time.</source>
        <translation>ファイルシステムのジャーナルには、削除した名前がまだ残っている可能性があります。上書きするには: tarnex --wipe-free-space &apos;%1&apos;(空き領域も)、または次回の削除で --clean-journal を付けてください。</translation>
    </message>
    <message>
        <source>The journal of the file system that holds %1 may still keep the deleted names. Clean the journal now? Wipe Free Space overwrites it after the free space.</source>
        <translation>%1 を含むファイルシステムのジャーナルには、削除した名前がまだ残っている可能性があります。今すぐジャーナルを消去しますか?「空き領域の消去」は、空き領域の後にジャーナルを上書きします。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Directories</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Double-click or press Enter on a directory to open it</source>
        <translation>フォルダーをダブルクリックするか Enter キーを押すと開きます</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Select files and press Delete to shred them</source>
        <translation>ファイルを選択して [削除] を押すとシュレッドします</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a command: delete the selected files</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>ファイルを削除</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>the clock field that shows today&apos;s date</comment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the clock field that shows the time of day</comment>
        <translation>時刻</translation>
    </message>
    <message>
        <source>About</source>
        <comment>a command: show the product information</comment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a command: close the window</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close tarnex</source>
        <translation>tarnex を閉じる</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Deleting</source>
        <comment>the caption of the window shown while files are deleted</comment>
        <translation>削除中</translation>
    </message>
    <message>
        <source>Overwriting the file...</source>
        <translation>ファイルを上書きしています...</translation>
    </message>
    <message>
        <source>Overwrite progress</source>
        <translation>上書きの進み具合</translation>
    </message>
    <message>
        <source>Progress of all the files</source>
        <translation>全ファイルの進み具合</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
</context>
<context>
    <name>ReportCheck</name>
    <message>
        <source>the report is empty</source>
        <translation>レポートが空です</translation>
    </message>
    <message>
        <source>line %1 is not a line of a report</source>
        <translation>%1 行目はレポートの行ではありません</translation>
    </message>
    <message>
        <source>line %1 has no hash of the line before it</source>
        <translation>%1 行目に前の行のハッシュがありません</translation>
    </message>
    <message>
        <source>line 1 is not the report&apos;s first line: a line before it was removed, or it was changed or moved</source>
        <translation>1 行目はレポートの最初の行ではありません。前の行が削除されたか、この行が変更または移動されました</translation>
    </message>
    <message>
        <source>line %1 does not follow line %2: one of them was changed, or a line between them removed, or lines were moved</source>
        <translation>%1 行目は %2 行目に続いていません。どちらかが変更されたか、間の行が削除されたか、行が移動されました</translation>
    </message>
    <message>
        <source>the closing line %1 does not match the lines before it: a line was changed, removed or moved</source>
        <translation>終わりの行 %1 がそれより前の行と合いません。行が変更、削除、または移動されました</translation>
    </message>
    <message>
        <source>line %1 comes after the report&apos;s closing line</source>
        <translation>%1 行目はレポートの終わりの行より後にあります</translation>
    </message>
    <message>
        <source>the report has no closing line after line %1: the run was cut short, or its end was removed</source>
        <translation>レポートには %1 行目の後に終わりの行がありません。実行が途中で終わったか、末尾が削除されました</translation>
    </message>
    <message>
        <source>cannot read the report %1: %2</source>
        <translation>レポート %1 を読めません: %2</translation>
    </message>
    <message>
        <source>%1: not whole: %2</source>
        <translation>%1: 完全ではありません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: whole, %n line(s) and the closing line; SHA-256 %2</source>
        <translation>
            <numerusform>%1: 完全です。%n 行と終わりの行。SHA-256 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not signed</source>
        <translation>%1: 署名なし</translation>
    </message>
    <message>
        <source>%1: signed with the %2 key; whose key it is was not checked (give --signer=ALLOWED_SIGNERS)</source>
        <translation>%1: 鍵 %2 で署名されています。誰の鍵かは確認していません (--signer=ALLOWED_SIGNERS を指定してください)</translation>
    </message>
    <message>
        <source>%1: signed by %2 with the %3 key</source>
        <translation>%1: %2 が鍵 %3 で署名</translation>
    </message>
</context>
<context>
    <name>ReportSignature</name>
    <message>
        <source>cannot run ssh-keygen: %1 (the package openssh-client has it)</source>
        <translation>ssh-keygen を実行できません: %1 (openssh-client パッケージに含まれます)</translation>
    </message>
    <message>
        <source>ssh-keygen ended with %1</source>
        <translation>ssh-keygen が %1 で終了しました</translation>
    </message>
    <message>
        <source>cannot read the key %1: %2</source>
        <translation>鍵 %1 を読めません: %2</translation>
    </message>
    <message>
        <source>cannot sign the report %1 with %2: %3</source>
        <translation>レポート %1 に %2 で署名できません: %3</translation>
    </message>
    <message>
        <source>the report is not signed: there is no %1</source>
        <translation>レポートは署名されていません: %1 がありません</translation>
    </message>
    <message>
        <source>no key of %1 made the signature %2</source>
        <translation>%1 のどの鍵も署名 %2 を作っていません</translation>
    </message>
    <message>
        <source>the signature %1 does not match the report: %2</source>
        <translation>署名 %1 はレポートと一致しません: %2</translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message numerus="yes">
        <source>stopped; %n interrupted delete(s) left to finish
</source>
        <translation>
            <numerusform>停止しました。完了すべき中断された削除が %n 件残っています
</numerusform>
        </translation>
    </message>
    <message>
        <source>A delete in %1 was interrupted after %2 of %3. Finish it now?</source>
        <translation>%1 での削除が %3 中 %2 の時点で中断されました。今すぐ完了しますか?</translation>
    </message>
    <message>
        <source>%1 is what an interrupted delete left behind, perhaps partly overwritten; deleting it finishes that delete.</source>
        <translation>%1 は中断された削除が残したもので、一部上書きされているかもしれません。これを削除するとその削除が完了します。</translation>
    </message>
    <message>
        <source>no interrupted delete to finish
</source>
        <translation>完了すべき中断された削除はありません
</translation>
    </message>
    <message>
        <source>: not finished: </source>
        <translation>: 完了していません: </translation>
    </message>
    <message>
        <source>: finished
</source>
        <translation>: 完了しました
</translation>
    </message>
    <message>
        <source>: not finished: another run is finishing it
</source>
        <translation>: 完了していません: 別の実行が完了させています
</translation>
    </message>
    <message>
        <source>%1 holds another file than the one an interrupted delete left there, so it is not finished from that delete&apos;s record; delete it yourself if it is a leftover.</source>
        <translation>%1 には、中断された削除が残したものとは別のファイルがあるため、その削除の記録からは完了させません。残り物であれば自分で削除してください。</translation>
    </message>
    <message>
        <source>: not finished: this is not the file the interrupted delete left, so it was not touched; delete it yourself if it is a leftover
</source>
        <translation>: 完了していません: 中断された削除が残したファイルではないため、触れていません。残り物であれば自分で削除してください
</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0; the reserve is back to %2 clusters.</source>
        <translation>%1 の空き領域の消去が、ファイルシステムの空きブロックの予約を 0 に下げたまま中断されました。予約は %2 クラスタに戻りました。</translation>
    </message>
    <message>
        <source>A free-space wipe of %1 was cut short with the file system&apos;s reserve of free blocks lowered to 0, and it could not be set back to %2 clusters: %3. Run tarnex --resume as the administrator to set it back.</source>
        <translation>%1 の空き領域の消去が、ファイルシステムの空きブロックの予約を 0 に下げたまま中断され、予約を %2 クラスタに戻せませんでした: %3。戻すには管理者として tarnex --resume を実行してください。</translation>
    </message>
    <message>
        <source>The deleting process ended during the delete of %1.</source>
        <translation>%1 の削除中に削除プロセスが終了しました。</translation>
    </message>
    <message>
        <source>Stopped during the overwrite of %1.</source>
        <translation>%1 の上書き中に停止しました。</translation>
    </message>
    <message>
        <source>It is left in its directory as &quot;%1&quot;: at least %2 of %3 are overwritten on the disk.</source>
        <extracomment>%1 is the throwaway name the file has now, %2 and %3 sizes.</extracomment>
        <translation>ディレクトリに「%1」として残っています: %3 のうち少なくとも %2 がディスク上で上書きされています。</translation>
    </message>
    <message>
        <source>Finish it now?</source>
        <translation>今すぐ完了しますか?</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>tarnex: no display: %1; run it in a desktop session or set DISPLAY or WAYLAND_DISPLAY to one, or use --check to check files without a window</source>
        <extracomment>The line printed when there is no display; %1 says why.</extracomment>
        <translation>tarnex: ディスプレイがありません: %1。デスクトップセッションで実行するか、DISPLAY または WAYLAND_DISPLAY にディスプレイを設定してください。ウィンドウなしでファイルを調べるには --check を使います</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>cannot open a window with %1</source>
        <extracomment>%1 names the variables and their values: &quot;DISPLAY=:5&quot;.</extracomment>
        <translation>%1 ではウィンドウを開けません</translation>
    </message>
</context>
<context>
    <name>StartPaths</name>
    <message>
        <source>Not a plain file or a directory</source>
        <translation>通常のファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>Only files of one directory are selected together; not in %1, so not selected:</source>
        <extracomment>%1 is the directory whose files are selected; the paths left out follow.</extracomment>
        <translation>まとめて選択できるのは同じフォルダーのファイルだけです。%1 にないため選択されなかったもの:</translation>
    </message>
</context>
<context>
    <name>StorageFindings</name>
    <message>
        <source> and %1 others</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1、プロセス %2</translation>
    </message>
    <message>
        <source>%1, %2 processes</source>
        <translation>%1、%2 個のプロセス</translation>
    </message>
    <message>
        <source>%1; %2 processes</source>
        <translation>%1。%2 個のプロセス</translation>
    </message>
    <message>
        <source>These files are immutable (chattr +i), so they cannot be overwritten, renamed or removed.</source>
        <translation>これらのファイルは変更不可 (chattr +i) のため、上書きも名前の変更も削除もできません。</translation>
    </message>
    <message>
        <source>This file is immutable (chattr +i), so it cannot be overwritten, renamed or removed.</source>
        <translation>このファイルは変更不可 (chattr +i) のため、上書きも名前の変更も削除もできません。</translation>
    </message>
    <message>
        <source>These files are append-only (chattr +a), so they cannot be overwritten, renamed or removed.</source>
        <translation>これらのファイルは追記専用 (chattr +a) のため、上書きも名前の変更も削除もできません。</translation>
    </message>
    <message>
        <source>This file is append-only (chattr +a), so it cannot be overwritten, renamed or removed.</source>
        <translation>このファイルは追記専用 (chattr +a) のため、上書きも名前の変更も削除もできません。</translation>
    </message>
    <message>
        <source>The directory of these files is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>これらのファイルのフォルダーは変更不可 (chattr +i) のため、中の名前を変更できません。</translation>
    </message>
    <message>
        <source>The directory of this file is immutable (chattr +i), so no name in it can be changed.</source>
        <translation>このファイルのフォルダーは変更不可 (chattr +i) のため、中の名前を変更できません。</translation>
    </message>
    <message>
        <source>The directory of these files is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>これらのファイルのフォルダーは追記専用 (chattr +a) のため、中から名前を取り除けません。</translation>
    </message>
    <message>
        <source>The directory of this file is append-only (chattr +a), so no name can be taken out of it.</source>
        <translation>このファイルのフォルダーは追記専用 (chattr +a) のため、中から名前を取り除けません。</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of these files.</source>
        <translation>これらのファイルのフォルダーでは、ファイルの名前の変更や削除が許可されていません。</translation>
    </message>
    <message>
        <source>You may not rename or remove files in the directory of this file.</source>
        <translation>このファイルのフォルダーでは、ファイルの名前の変更や削除が許可されていません。</translation>
    </message>
    <message>
        <source>In the directory of these files only a file&apos;s owner may rename or remove it, and these files are other users&apos;.</source>
        <translation>これらのファイルのフォルダーでは、ファイルの名前の変更や削除ができるのは所有者だけで、これらのファイルは別のユーザーのものです。</translation>
    </message>
    <message>
        <source>In the directory of this file only a file&apos;s owner may rename or remove it, and this file is another user&apos;s.</source>
        <translation>このファイルのフォルダーでは、ファイルの名前の変更や削除ができるのは所有者だけで、このファイルは別のユーザーのものです。</translation>
    </message>
    <message>
        <source>These files are other users&apos;, and you may not write to them.</source>
        <translation>これらのファイルは別のユーザーのもので、書き込みが許可されていません。</translation>
    </message>
    <message>
        <source>This file is another user&apos;s, and you may not write to it.</source>
        <translation>このファイルは別のユーザーのもので、書き込みが許可されていません。</translation>
    </message>
    <message>
        <source>It runs as %1.</source>
        <translation>%1 として実行中です。</translation>
    </message>
    <message>
        <source>Running programs (%1) use these files as code, and would crash if they were overwritten.</source>
        <translation>実行中のプログラム (%1) がこれらのファイルをコードとして使っており、上書きするとクラッシュします。</translation>
    </message>
    <message>
        <source>Running programs (%1) use this file as code, and would crash if it were overwritten.</source>
        <translation>実行中のプログラム (%1) がこのファイルをコードとして使っており、上書きするとクラッシュします。</translation>
    </message>
    <message>
        <source>A running program (%1) uses these files as code, and would crash if they were overwritten.</source>
        <translation>実行中のプログラム (%1) がこれらのファイルをコードとして使っており、上書きするとクラッシュします。</translation>
    </message>
    <message>
        <source>A running program (%1) uses this file as code, and would crash if it were overwritten.</source>
        <translation>実行中のプログラム (%1) がこのファイルをコードとして使っており、上書きするとクラッシュします。</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of these files, and the delete needs that name.</source>
        <translation>これらのファイルのフォルダーに %1 という別のファイルがあり、削除にはその名前が必要です。</translation>
    </message>
    <message>
        <source>Another file named %1 is in the directory of this file, and the delete needs that name.</source>
        <translation>このファイルのフォルダーに %1 という別のファイルがあり、削除にはその名前が必要です。</translation>
    </message>
    <message>
        <source>The delete cannot succeed.</source>
        <translation>削除は成功しません。</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>これらのファイルのファイルシステム (%1) を収めたイメージファイルは、新しいデータを新しい場所に書き込むファイルシステム (%2) 上にあります。古い内容はディスクに残ります。</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that writes new data to new places: the old contents will stay on the disk.</source>
        <translation>このファイルのファイルシステム (%1) を収めたイメージファイルは、新しいデータを新しい場所に書き込むファイルシステム (%2) 上にあります。古い内容はディスクに残ります。</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>これらのファイルのファイルシステム (%1) を収めたイメージファイルは、ユニオンマウント (%2) 上にあります。下位レイヤーが独自のコピーを持っていることがあり、上書きはそこに届きません。</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a union mount (%2): a lower layer may keep its own copy, which the overwrite cannot reach.</source>
        <translation>このファイルのファイルシステム (%1) を収めたイメージファイルは、ユニオンマウント (%2) 上にあります。下位レイヤーが独自のコピーを持っていることがあり、上書きはそこに届きません。</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>これらのファイルのファイルシステム (%1) を収めたイメージファイルは、ユーザー空間のファイルシステム (%2) 上にあります。データの行き先はその背後のプログラムが決め、コピーを残すことがあります。</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a user-space file system (%2): the program behind it decides where the data go, and may keep copies.</source>
        <translation>このファイルのファイルシステム (%1) を収めたイメージファイルは、ユーザー空間のファイルシステム (%2) 上にあります。データの行き先はその背後のプログラムが決め、コピーを残すことがあります。</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>これらのファイルのファイルシステム (%1) を収めたイメージファイルは、ネットワークファイルシステム (%2) 上にあります。サーバーが上書きの届かないコピーを残すことがあります。</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a network file system (%2): the server may keep copies that the overwrite cannot reach.</source>
        <translation>このファイルのファイルシステム (%1) を収めたイメージファイルは、ネットワークファイルシステム (%2) 上にあります。サーバーが上書きの届かないコピーを残すことがあります。</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>これらのファイルのファイルシステム (%1) を収めたイメージファイルは、メモリ上に置かれています (%2)。古い内容が解放されたメモリやスワップに残ることがあります。</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2): the old contents may stay in freed memory or in swap.</source>
        <translation>このファイルのファイルシステム (%1) を収めたイメージファイルは、メモリ上に置かれています (%2)。古い内容が解放されたメモリやスワップに残ることがあります。</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds these files&apos; file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>これらのファイルのファイルシステム (%1) を収めたイメージファイルの一部のブロックが別のファイルと共有されています (コピーまたは重複排除)。上書きは共有ブロックに届かず、そこに古い内容が残ります。</translation>
    </message>
    <message>
        <source>Some blocks of the image file that holds this file&apos;s file system (%1) are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>このファイルのファイルシステム (%1) を収めたイメージファイルの一部のブロックが別のファイルと共有されています (コピーまたは重複排除)。上書きは共有ブロックに届かず、そこに古い内容が残ります。</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>これらのファイルのファイルシステム (%1) を収めたイメージファイルは、ファイルデータをジャーナルにも書き込むファイルシステム (%2) 上にあります。古い内容のコピーがそこに残ることがあります。</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is on a file system (%2) that also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>このファイルのファイルシステム (%1) を収めたイメージファイルは、ファイルデータをジャーナルにも書き込むファイルシステム (%2) 上にあります。古い内容のコピーがそこに残ることがあります。</translation>
    </message>
    <message>
        <source>This file system (%1) writes new data to new places: the old contents will stay on the disk.</source>
        <translation>このファイルシステム (%1) は新しいデータを新しい場所に書き込みます。古い内容はディスクに残ります。</translation>
    </message>
    <message>
        <source>These files are on a union mount (%1): a lower layer may keep its own copy of each file, which the overwrite cannot reach.</source>
        <translation>これらのファイルはユニオンマウント (%1) 上にあります。下位レイヤーが各ファイルの独自のコピーを持っていることがあり、上書きはそこに届きません。</translation>
    </message>
    <message>
        <source>This file is on a union mount (%1): a lower layer may keep its own copy of the file, which the overwrite cannot reach.</source>
        <translation>このファイルはユニオンマウント (%1) 上にあります。下位レイヤーがファイルの独自のコピーを持っていることがあり、上書きはそこに届きません。</translation>
    </message>
    <message>
        <source>These files are on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>これらのファイルはユーザー空間のファイルシステム (%1) 上にあります。データの行き先はその背後のプログラムが決め、コピーを残すことがあります。</translation>
    </message>
    <message>
        <source>This file is on a user-space file system (%1): the program behind it decides where the data go, and may keep copies.</source>
        <translation>このファイルはユーザー空間のファイルシステム (%1) 上にあります。データの行き先はその背後のプログラムが決め、コピーを残すことがあります。</translation>
    </message>
    <message>
        <source>These files are on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>これらのファイルはネットワークファイルシステム (%1) 上にあります。サーバーが上書きの届かないコピーを残すことがあります。</translation>
    </message>
    <message>
        <source>This file is on a network file system (%1): the server may keep copies that the overwrite cannot reach.</source>
        <translation>このファイルはネットワークファイルシステム (%1) 上にあります。サーバーが上書きの届かないコピーを残すことがあります。</translation>
    </message>
    <message>
        <source>These files are held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>これらのファイルはメモリ上に置かれています (ramfs)。解放されたメモリは再利用されるまで古い内容を保持します。</translation>
    </message>
    <message>
        <source>This file is held in memory (ramfs): the freed memory keeps the old contents until it is used again.</source>
        <translation>このファイルはメモリ上に置かれています (ramfs)。解放されたメモリは再利用されるまで古い内容を保持します。</translation>
    </message>
    <message>
        <source>These files are held in memory (%1): parts of them may have been written to swap, where the old contents stay.</source>
        <translation>これらのファイルはメモリ上に置かれています (%1)。一部がスワップに書き出されていることがあり、そこに古い内容が残ります。</translation>
    </message>
    <message>
        <source>This file is held in memory (%1): parts of it may have been written to swap, where the old contents stay.</source>
        <translation>このファイルはメモリ上に置かれています (%1)。一部がスワップに書き出されていることがあり、そこに古い内容が残ります。</translation>
    </message>
    <message>
        <source>This file system (%1) also writes file data to its journal: copies of the old contents may stay there.</source>
        <translation>このファイルシステム (%1) はファイルのデータをジャーナルにも書き込みます。古い内容のコピーがそこに残ることがあります。</translation>
    </message>
    <message>
        <source>These files have other names: their contents are destroyed there too, and those names are left as empty files.</source>
        <translation>これらのファイルには別名があります。別名の側の内容も破壊され、別名は空のファイルとして残ります。</translation>
    </message>
    <message>
        <source>This file has 1 other name: its contents are destroyed there too, and that name is left as an empty file.</source>
        <translation>このファイルには別名が 1 個あります。別名の側の内容も破壊され、別名は空のファイルとして残ります。</translation>
    </message>
    <message>
        <source>This file has %1 other names: its contents are destroyed there too, and those names are left as empty files.</source>
        <translation>このファイルには別名が %1 個あります。別名の側の内容も破壊され、別名は空のファイルとして残ります。</translation>
    </message>
    <message>
        <source>The other name in this directory is %1.</source>
        <translation>このフォルダー内の別名は %1 です。</translation>
    </message>
    <message>
        <source>The other names in this directory: %1.</source>
        <translation>このフォルダー内の別名: %1。</translation>
    </message>
    <message>
        <source>Some of these files&apos; blocks are shared with other files (copies or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>これらのファイルの一部のブロックが他のファイルと共有されています (コピーまたは重複排除)。上書きは共有ブロックに届かず、そこに古い内容が残ります。</translation>
    </message>
    <message>
        <source>Some of this file&apos;s blocks are shared with another file (a copy or deduplication): the overwrite cannot reach the shared blocks, which keep the old contents.</source>
        <translation>このファイルの一部のブロックが別のファイルと共有されています (コピーまたは重複排除)。上書きは共有ブロックに届かず、そこに古い内容が残ります。</translation>
    </message>
    <message>
        <source>These files are on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>これらのファイルは SSD (%1) 上にあります。使われなくなったセルに古い内容が残ることがあります。</translation>
    </message>
    <message>
        <source>This file is on a solid-state drive (%1): it may keep the old contents in cells that are no longer in use.</source>
        <translation>このファイルは SSD (%1) 上にあります。使われなくなったセルに古い内容が残ることがあります。</translation>
    </message>
    <message>
        <source>These files are on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>これらのファイルは SSD (%1) 上にあります。使われなくなったセルに古い内容が残ることがあります。</translation>
    </message>
    <message>
        <source>This file is on solid-state drives (%1): they may keep the old contents in cells that are no longer in use.</source>
        <translation>このファイルは SSD (%1) 上にあります。使われなくなったセルに古い内容が残ることがあります。</translation>
    </message>
    <message>
        <source>Another program has these files open: it may keep the old contents or write them back.</source>
        <translation>別のプログラムがこれらのファイルを開いています。古い内容を保持したり、書き戻したりすることがあります。</translation>
    </message>
    <message>
        <source>Another program has this file open: it may keep the old contents or write them back.</source>
        <translation>別のプログラムがこのファイルを開いています。古い内容を保持したり、書き戻したりすることがあります。</translation>
    </message>
    <message>
        <source>These files have extended attributes (%1): they are not overwritten.</source>
        <translation>これらのファイルには拡張属性 (%1) があります。拡張属性は上書きされません。</translation>
    </message>
    <message>
        <source>This file has extended attributes (%1): they are not overwritten.</source>
        <translation>このファイルには拡張属性 (%1) があります。拡張属性は上書きされません。</translation>
    </message>
    <message>
        <source>not a regular file but a directory</source>
        <translation>通常のファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>not a regular file but a symbolic link</source>
        <translation>通常のファイルではなくシンボリックリンクです</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>通常のファイルではなく FIFO です</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message>
        <source>not a regular file but of an unknown type</source>
        <translation>通常のファイルではなく、種類の分からないものです</translation>
    </message>
    <message>
        <source> (%1 of %2 files: %3)</source>
        <translation> (%2 個中 %1 個のファイル: %3)</translation>
    </message>
    <message>
        <source>These files are so small that their file system (%1) keeps them among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>これらのファイルは小さいため、ファイルシステム（%1）が自身の管理領域に格納しています。そこでは上書きを検証できず、古い内容のコピーがジャーナルに残る可能性があります。</translation>
    </message>
    <message>
        <source>This file is so small that its file system (%1) keeps it among its own records: the overwrite cannot be verified there, and copies of the old contents may stay in its journal.</source>
        <translation>このファイルは小さいため、ファイルシステム（%1）が自身の管理領域に格納しています。そこでは上書きを検証できず、古い内容のコピーがジャーナルに残る可能性があります。</translation>
    </message>
    <message>
        <source>The image file that holds these files&apos; file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>これらのファイルのファイルシステムを収めたイメージファイル (%1) はメモリ上 (%2) にあり、スワップは有効ではありません: 古い内容は解放されたメモリに残ることがあります。</translation>
    </message>
    <message>
        <source>The image file that holds this file&apos;s file system (%1) is held in memory (%2), and no swap is on: the old contents may stay in freed memory.</source>
        <translation>このファイルのファイルシステムを収めたイメージファイル (%1) はメモリ上 (%2) にあり、スワップは有効ではありません: 古い内容は解放されたメモリに残ることがあります。</translation>
    </message>
    <message>
        <source>These files are held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>これらのファイルはメモリ上 (%1) にあり、スワップは有効ではありません: 解放されたメモリは再利用されるまで古い内容を保持します。</translation>
    </message>
    <message>
        <source>This file is held in memory (%1), and no swap is on: the freed memory keeps the old contents until it is used again.</source>
        <translation>このファイルはメモリ上 (%1) にあり、スワップは有効ではありません: 解放されたメモリは再利用されるまで古い内容を保持します。</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n 個をデバイス上で検証</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n 個移動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n 個未上書き</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unverifiable</source>
        <translation>
            <numerusform>%n 個検証不能</numerusform>
        </translation>
    </message>
    <message>
        <source>file %1 of %2, %3 of %4</source>
        <extracomment>A progress line: &quot;file 2 of 3, 1.5 GiB of 3 GiB&quot;; the rate and time left may follow.</extracomment>
        <translation>ファイル %1/%2、%3/%4</translation>
    </message>
    <message>
        <source>Deleted %1, %2</source>
        <extracomment>%1 is &quot;1 file&quot; or &quot;3 files&quot;, %2 their size.</extracomment>
        <translation>削除しました: %1、%2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 個のファイル</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n 個読み戻し</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>the delete stopped before the overwrite reached the disk</source>
        <translation>上書きがディスクに届く前に削除が止まった</translation>
    </message>
    <message>
        <source>the file system does not tell where files are stored</source>
        <translation>ファイルシステムがファイルの保存場所を示さない</translation>
    </message>
    <message>
        <source>the file system is on a network, in a program or over another file system, out of reach of a check</source>
        <translation>ファイルシステムがネットワーク上、プログラムの中、または別のファイルシステムの上にあり、検証が届かない</translation>
    </message>
    <message>
        <source>the file system wrote the overwrite to other blocks</source>
        <translation>ファイルシステムが上書きを別のブロックに書き込んだ</translation>
    </message>
    <message>
        <source>its blocks are shared with another file</source>
        <translation>そのブロックが別のファイルと共有されている</translation>
    </message>
    <message>
        <source>the file system stores it compressed or encoded</source>
        <translation>ファイルシステムが圧縮または符号化して保存している</translation>
    </message>
    <message>
        <source>the file system keeps it among its own records</source>
        <translation>ファイルシステムが自身の管理情報の中に保持している</translation>
    </message>
    <message>
        <source>the file system packs it with other data</source>
        <translation>ファイルシステムが他のデータとまとめて格納している</translation>
    </message>
    <message>
        <source>the file system does not tell where it is stored</source>
        <translation>ファイルシステムが保存場所を示さない</translation>
    </message>
    <message>
        <source>the file system had not yet placed it on the disk</source>
        <translation>ファイルシステムがまだディスク上に配置していなかった</translation>
    </message>
    <message>
        <source>reading it back was turned off</source>
        <translation>読み戻しがオフになっていた</translation>
    </message>
    <message>
        <source>neither the device nor the file could be read past the cache</source>
        <translation>デバイスもファイルもキャッシュを通さずに読めなかった</translation>
    </message>
    <message>
        <source>on the disk</source>
        <translation>ディスク上</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>%1 上</translation>
    </message>
    <message>
        <source>the old contents may remain %1: %2.</source>
        <translation>古い内容が%1に残っている可能性があります。理由: %2。</translation>
    </message>
    <message>
        <source>%1 of %2 bytes read back %3 do not hold the overwrite: the old contents may remain there.</source>
        <translation>%3で読み戻した %2 バイトのうち %1 バイトに上書きが入っていません。古い内容がそこに残っている可能性があります。</translation>
    </message>
    <message>
        <source>the overwrite could not be verified: %1.</source>
        <translation>上書きを検証できませんでした。理由: %1。</translation>
    </message>
    <message>
        <source>The storage check had found: %1.</source>
        <translation>ストレージの確認で見つかっていたもの: %1。</translation>
    </message>
    <message>
        <source>The storage check had found nothing that keeps old contents.</source>
        <translation>ストレージの確認では、古い内容を残すものは見つかっていませんでした。</translation>
    </message>
    <message>
        <source>Deleted and verified on the device: %1</source>
        <translation>削除し、デバイス上で検証しました: %1</translation>
    </message>
    <message>
        <source>Deleted and read back from the drive: %1</source>
        <translation>削除し、ドライブから読み戻しました: %1</translation>
    </message>
    <message>
        <source>Deleted, but the overwrite went elsewhere: %1</source>
        <translation>削除しましたが、上書きは別の場所に書かれました: %1</translation>
    </message>
    <message>
        <source>Deleted, but not all overwritten: %1</source>
        <translation>削除しましたが、すべては上書きされていません: %1</translation>
    </message>
    <message>
        <source>Deleted, not verified: %1</source>
        <translation>削除しました (未検証): %1</translation>
    </message>
    <message>
        <source>Deleted %1 files: %2</source>
        <translation>%1 個のファイルを削除しました: %2</translation>
    </message>
    <message>
        <source>%1 was deleted, but %2</source>
        <translation>%1 は削除されましたが、%2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message numerus="yes">
        <source>%n verified on the device</source>
        <translation>
            <numerusform>%n 個をデバイス上で検証</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back from the drive</source>
        <translation>
            <numerusform>%n 個をドライブから読み戻し</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwritten elsewhere</source>
        <translation>
            <numerusform>%n 個は別の場所に上書き</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not all overwritten</source>
        <translation>
            <numerusform>%n 個は上書きが不完全</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not verified</source>
        <translation>
            <numerusform>%n 個は未検証</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n more could not be verified</source>
        <translation>
            <numerusform>。ほかに %n 個を検証できませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was deleted, but its file system writes anew instead of in place: its old contents may remain in the file system&apos;s free space.</source>
        <translation>%1 は削除されましたが、そのファイルシステムはその場で上書きせず新しい場所に書き込みます。古い内容がファイルシステムの空き領域に残っている可能性があります。</translation>
    </message>
    <message>
        <source>the disk is an image file read through the system&apos;s cache, and the image could not be read past it</source>
        <translation>ディスクはシステムのキャッシュを通して読まれるイメージファイルで、キャッシュを通さずにイメージを読めませんでした</translation>
    </message>
    <message>
        <source>the file system encrypts it, so it was read back through the file, not from the device</source>
        <translation>ファイルシステムが暗号化しているため、デバイスからではなくファイルを通して読み戻しました</translation>
    </message>
    <message>
        <source>the file system journals the file&apos;s data, so reading it back shows the system&apos;s cache, not the disk</source>
        <translation>ファイルシステムがファイルのデータをジャーナルに記録するため、読み戻しではディスクではなくシステムのキャッシュが見えます</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>the strip&apos;s summary of a run the user stopped</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <comment>the strip&apos;s summary of a run whose process ended early</comment>
        <translation>中断</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n 個削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n 個検証済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n read back</source>
        <translation>
            <numerusform>%n 個読み戻し</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <translation>
            <numerusform>%n 個移動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not overwritten</source>
        <translation>
            <numerusform>%n 個未上書き</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <comment>the strip&apos;s summary</comment>
        <translation>
            <numerusform>%n 個失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>the strip&apos;s summary: files left as they were</comment>
        <translation>
            <numerusform>%n 個そのまま</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: verified on the device</source>
        <translation>%1: デバイス上で検証済み</translation>
    </message>
    <message>
        <source>%1: read back from the drive, which holds the overwrite where the file&apos;s blocks are</source>
        <translation>%1: ドライブから読み戻し済み (ファイルのブロックがある場所に上書きが保持されています)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name and what its verdict leaves</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files selected</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルを選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were deleted.</source>
        <translation>
            <numerusform>%n 個のファイルをすべて削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the old contents may still be on the disk</source>
        <translation>
            <numerusform>そのうち %n 個は、以前の内容がまだディスクに残っている可能性があります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the overwrite could not be verified</source>
        <translation>
            <numerusform>そのうち %n 個は、上書きを検証できませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them the file system writes anew instead of in place: their old contents may remain in the file system&apos;s free space.</source>
        <translation>
            <numerusform>そのうち %n 個は、ファイルシステムがその場ではなく新しい場所に書き込むため、以前の内容がファイルシステムの空き領域に残っている可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wipe Free Space overwrites what is left in the free blocks of the file system that holds %1.</source>
        <translation>「空き領域の消去」は、%1 を含むファイルシステムの空きブロックに残っているものを上書きします。</translation>
    </message>
    <message>
        <source>%1: it was empty by its turn (another of its names may have been deleted first), so there was nothing to overwrite or read back.</source>
        <translation>%1: 順番が来たときには空でした(別の名前が先に削除された可能性があります)。上書きや読み戻しの対象はありませんでした。</translation>
    </message>
</context>
<context>
    <name>tarnex::DirectoryListBox</name>
    <message>
        <source>Folder above the open one</source>
        <translation>開いているフォルダーの上位フォルダー</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開いているフォルダー</translation>
    </message>
    <message>
        <source>Folder in the open one</source>
        <translation>開いているフォルダー内のフォルダー</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>tarnex::FileListBox</name>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>tarnex::FreeSpaceWindow</name>
    <message>
        <source>Cannot wipe the free space of %1:</source>
        <translation>%1 の空き領域を消去できません:</translation>
    </message>
    <message>
        <source>Overwriting the free space of %1…</source>
        <translation>%1 の空き領域を上書きしています…</translation>
    </message>
    <message>
        <source>Stopped: %1 of free space was overwritten; the fill files are gone.</source>
        <translation>停止しました: 空き領域 %1 を上書きしました。埋め込み用ファイルは削除済みです。</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space</source>
        <translation>空き領域の消去(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The buttons of Wipe Free Space: their &amp; letters must differ.</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Overwriting the journal of %1…</source>
        <translation>%1 のジャーナルを上書きしています…</translation>
    </message>
    <message>
        <source>journal: the pass failed: %1</source>
        <translation>ジャーナル: 上書きに失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>tarnex::MainWindow</name>
    <message>
        <source>Only files on this computer can be shredded; not opened:</source>
        <translation>シュレッドできるのはこのコンピューター上のファイルだけです。開かなかったもの:</translation>
    </message>
    <message>
        <source>Wipe Free Space…</source>
        <translation>空き領域の消去…</translation>
    </message>
    <message>
        <source>Empty the Trash securely…</source>
        <translation>ごみ箱を安全に空にする…</translation>
    </message>
    <message>
        <source>%1: Not listed, so not selected</source>
        <translation>%1: 一覧にないため選択されていません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Save Certificate</source>
        <translation>証明書を保存</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;Web page (*.html)</source>
        <translation>PDF 文書 (*.pdf);;Web ページ (*.html)</translation>
    </message>
</context>
<context>
    <name>tarnex::MessageDialog</name>
    <message>
        <source>Warning</source>
        <comment>the caption of a message box</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>the caption of a message box</comment>
        <translation>情報</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The three buttons may share a box: their &amp; letters must differ.</extracomment>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>what the icon of an error box shows</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Stop &amp;Now</source>
        <extracomment>The buttons of the question of a stop: their &amp; letters must differ.</extracomment>
        <translation>今すぐ停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;After This File</source>
        <translation>このファイルの後(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>続行(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Wipe Free Space…</source>
        <extracomment>The buttons of the offer to wipe the free space: their &amp; letters must differ.</extracomment>
        <translation>空き領域の消去(&amp;W)…</translation>
    </message>
    <message>
        <source>Not &amp;Now</source>
        <translation>後で(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Certificate…</source>
        <extracomment>Beside OK in the outcome of a run: its &amp; letter must differ from every other button&apos;s.</extracomment>
        <translation>証明書を保存(&amp;R)…</translation>
    </message>
</context>
<context>
    <name>tarnex::ProgressWindow</name>
    <message>
        <source>Overwriting %1</source>
        <translation>%1 を上書きしています</translation>
    </message>
    <message>
        <source>Erasing… %1</source>
        <translation>消去しています… %1</translation>
    </message>
    <message>
        <source>%1 of %2 on the disk</source>
        <translation>%2 中 %1 をディスクに書き込み済み</translation>
    </message>
    <message>
        <source>All %1 files: %2 of %3</source>
        <translation>全 %1 個のファイル: %3 中 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>停止しています…</translation>
    </message>
    <message>
        <source>Stopping after this file…</source>
        <translation>このファイルの後で停止します…</translation>
    </message>
    <message>
        <source>%1 (file %2 of %3)</source>
        <translation>%1 (%3 個中 %2 個目のファイル)</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file being overwritten stays in its directory as &quot;~&quot;, partly overwritten.
After This File: stop once this file is deleted.
Continue: go on with every file.</source>
        <translation>すぐに停止しますか?

今すぐ停止: 上書き中のファイルは一部だけ上書きされた状態で、フォルダー内に「~」として残ります。
このファイルの後: このファイルを削除してから停止します。
続行: すべてのファイルを続けます。</translation>
    </message>
    <message>
        <source>Stop at once?

Stop Now: the file stays in its directory as &quot;~&quot;, partly overwritten.
Continue: go on until it is deleted.</source>
        <translation>すぐに停止しますか?

今すぐ停止: ファイルは一部だけ上書きされた状態で、フォルダー内に「~」として残ります。
続行: 削除が終わるまで続けます。</translation>
    </message>
</context>
</TS>
