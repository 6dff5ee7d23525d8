<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>AI サービスの応答を読み取れませんでした：JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>AI サービスの応答を読み取れませんでした：「%1」が %2 ではありません。</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>AI サービスの応答を読み取れませんでした：%1。</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>AI サービスの応答を読み取れませんでした：「%1」がありません。</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>AI サービスが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>AI：%1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>AI リクエストに失敗しました（HTTP %1）。</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>AI キーが設定されていません。設定 › AI で追加してください。</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>AI サービスから予期しない応答が返されました。</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>AI の応答が空でした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>システムのキーリングから AI キーを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>システムのキーリングから AI キーを読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>AI の応答が途中で途切れました。</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>AI サービスがエラーで応答を中断しました。</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Claude モデルによる要約、タスクの自動作成、プロンプト。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>GPT モデルによる要約とタスクの自動作成。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Gemini モデルによる要約とタスクの自動作成。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Grok モデルによる要約とタスクの自動作成。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Mistral モデルによる要約とタスクの自動作成。</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>AI の利用</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>ご自身の API キーを使います。Quimbly はこのキーでノートを要約し、タスクを作成します。キーはデスクトップのキーリングに安全に保存され、選んだプロバイダ以外に送信されることはありません。</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>メインのプロバイダ</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>ノートに対する AI 操作で使われます。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 トークン使用</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>%1 のキーのオプション</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>キーリングがキーを受け付けませんでした。ロックは解除されていますか？</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>キーリングからキーを削除できませんでした。ロックは解除されていますか？</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>バージョン %1 を利用できます。</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly は最新です。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>1 日 1 回自動で確認します。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>使用技術</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>デバイス上での文字起こしと話者分離。</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>サインインはまだ利用できません。ノートはこのコンピュータに保存されます。</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>タスクのオプション</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>タスクを削除</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>テーマを選びます。「システム」はデスクトップの外観に合わせ、変更されると自動で切り替わります。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>アプリ全体の表示言語です。</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>マイクを録音できませんでした。</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>タスク登録済み</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>タスクにする</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>通話を検出しました</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>この会話を録音して文字起こししますか？</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>最初の録音時に読み込みます</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>ダウンロード中… %1%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>音声モデルとして使えるのは、このコンピュータ上のファイルだけです。</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 現在のモデルを引き続き使用します。</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>新しいモデルは現在の録音が終わってから使われます。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly はマイクの音声と、通話中はシステムの音声を聞き取ります。必要な権限を管理し、デバイス上で動く文字起こしモデルを確認できます。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>話した内容をノートに文字起こしするために必要です。</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>通話の音声を録音するために必要です。</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>文字起こしの言語</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>「自動」は言語を判別します。言語を選ぶと精度が上がります。</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>文字起こしモデル</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>すべてデバイス上で動作します。</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>再ダウンロード</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>標準モデルを使う</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>音声モデルを選択</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>音声モデル (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>ノート全体でタスクが 1 件あります。</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>ノート全体でタスクが %n 件あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>マイクへのアクセスがブロックされています</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>録音を開始できませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ContentViewModel</name>
    <message>
        <source>Couldn&apos;t save your changes</source>
        <translation>変更を保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>ノートを読み込めませんでした</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>録音を復元しました</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>録音の一部を処理できませんでした</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly で文字起こしするにはマイクが必要です。デスクトップの設定 › プライバシー › マイク で有効にしてください。</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>標準の音声モデルを使用中</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>ゴミ箱を空にする（%1）</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>ノートはこのコンピュータに保存されています。Quimbly が保持するデータを管理できます。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>このコンピュータに保存。</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>ゴミ箱内</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>ゴミ箱を空にするまで復元できます。</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>ライブラリ全体（すべてのノートとタスク）を消去します。元に戻せません。</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>ライブラリを消去</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>ライブラリ全体を消去しますか？</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>すべてのノートとタスクが完全に削除されます。元に戻せません。</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>話者の名前を変更</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>話者モデルを読み込めませんでした（%1）。</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>話者を区別できませんでした（%1）。</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: the folder can&apos;t be written to. Choose another folder.</source>
        <translation>%1 を保存できませんでした：フォルダに書き込めません。別のフォルダを選んでください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>%1 を保存できませんでした：ディスクの空き容量が足りません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>%1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>このノートの PDF を作成できませんでした。</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>下書きを開けるメールアプリが設定されていません。</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>このノートはメールの下書きには長すぎます。Markdown または PDF でダウンロードし、ファイルを添付してください。</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>録音全体を文字起こしできませんでした（%1）。ノートにはライブ字幕が残ります。</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 会話に話者がいません。</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>ノート %1 を開く</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>インサイト</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>あなたの AI キーを使用</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>ノートを確認しています…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>まだありません</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>ノートから %n 件のインサイト</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>AI インサイトを有効にする</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>分析できませんでした</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>分析中…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>インサイトはまだありません</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>設定 › AI で AI キーを追加すると、Quimbly がバックグラウンドでノートを分析します。ダイジェスト、忘れていたフォローアップ、止まっているタスク、関連するノートを見つけます。</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>ノートをいくつか録音すると、Quimbly が注目すべきことを見つけ出します。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>今すぐ作成</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>フォローアップ</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>止まっているタスク</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>関連ノート</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>ダイジェスト</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quimbly</source>
        <translation>Quimbly</translation>
    </message>
    <message>
        <source>About Quimbly</source>
        <translation>Quimbly について</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly を終了</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Quimbly の新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1 を利用できます。</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly は現在最新のバージョンです。</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>アップデートエラー</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly は話した言葉を整理されたノートにします。</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>使用できるマイクがありません。</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>音声モデルを確認中…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>音声モデルをダウンロード中…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly は音声モデル（%1）を一度だけダウンロードし、このコンピュータに保存します。準備ができしだい録音を開始します。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>ModelDownloader</name>
    <message>
        <source>A download of the speech model is already running.</source>
        <translation>音声モデルはすでにダウンロード中です。</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>音声モデル用のフォルダを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>音声モデルをダウンロードする空き容量が足りません：%1 MB 必要、空き %2 MB。</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>音声モデルを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>ダウンロードを停止しました。</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>音声モデルのダウンロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>音声モデルのダウンロードを再開できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>音声モデルをダウンロードできませんでした：サーバーが応答しなくなりました。もう一度試すと再開します。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>音声モデルをダウンロードできませんでした：%1。もう一度試すと再開します。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>音声モデルをダウンロードできませんでした：%1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>音声モデルのダウンロードが途中で終わりました。もう一度試すと再開します。</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>ダウンロードした音声モデルが公開されたチェックサムと一致しないため削除しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>音声モデルを所定の場所に移動できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>新規ノート</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>まだ内容がありません</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>話者 %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>話者</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>AI に質問</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>チャットを消去</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>このノートについてチャットするには、設定 › AI で AI キーを追加してください。</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>このノートについて質問…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>このノートはゴミ箱にあります</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>ゴミ箱のオプション</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>AI 操作</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>AI で要約またはタスクを作成</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>タスクを作成</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>予定を探す</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>ノートのオプション</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown（.md）</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF（.pdf）</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>メールの下書き</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Slack 用にコピー</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Notion 用にコピー</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>考え中…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>日付を探しています…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>カレンダーに追加</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>リマインダーを追加</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>＋ をタップしてタスクにする</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>プロンプトをコピー</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>文字起こしをコピー</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>このノートをゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>あとでゴミ箱から復元できます。</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>このノートを完全に削除しますか？</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>このタスクを削除しますか？</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>このタスクはノートから削除されます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF として書き出す</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Markdown として書き出す</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
</context>
<context>
    <name>NoteDetailViewModel</name>
    <message>
        <source>Untitled note</source>
        <translation>無題のノート</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%2 件中 %1 件完了</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>予定は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>このシステムではカレンダーはまだ利用できません。</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>このシステムではリマインダーはまだ利用できません。</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>話者</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>話者 %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>%1 用にコピーしました</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>書き出しと共有はまだ利用できません。</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>この機能を使うには、設定 › AI で AI キーを追加してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n 件のタスク</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>インサイト</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>このノートをゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>あとでゴミ箱から復元できます。</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>このノートを完全に削除しますか？</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>ゴミ箱は空です</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>ノートはまだありません</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>別のキーワードで検索してください。</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>削除したノートはここに表示されます。</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>「聞き取り」をタップして最初のノートを作りましょう。</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>%1 でプロンプトを開く</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>プロンプトをコピーして %1 で開く</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>ノートを選択</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>あなたの第二の脳を育てましょう</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>サイドバーからノートを選ぶと、ハイライトとタスクが表示されます。</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>「聞き取り」をタップして自由に話すと、Quimbly がノートにします。通話が始まるとお知らせするので、録音できます。</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>聞き取りを開始</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>仕上げ中…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>文字起こしと話者の識別をしています。長い通話では少し時間がかかります。</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>%1 の API キー</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>キーを削除</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>キーを取得</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>サウンドサーバーのイベントループを開始できませんでした。</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>サウンドサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>サウンドサーバーが時間内に応答しませんでした（%1 秒）。</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>音声ソースが取り外されました。</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>ノートの保存領域を初期化できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>聞き取りを開始</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聞き取り</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>停止して保存</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>モデルを準備中…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>文字起こしエンジンを準備しています。少し時間がかかるのは初回だけです。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>録音をキャンセル</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>停止して保存</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>停止して保存</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>通話を録音中</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>通話音声</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>音声を待っています…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>ダウンロード中 %1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1% 文字起こし済み</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>録音中のデータをディスクに保存できません（%1）。録音はメモリ上で続きます。終了する前に停止しないと失われます。</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>%1 の録音を復元しました</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>以前のセッションの録音を読み込めません。ファイルは %1 に残してあります。</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>%1 の録音を復元できませんでした。音声は %2 に残してあります。</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>録音の終わりを越えた読み取り</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>ファイルが以前より短くなっています</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI の利用</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>設定を閉じる</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>%1 を試聴</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>グラスタップ</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>ソフトポップ</translation>
    </message>
    <message>
        <source>Tink</source>
        <translation>ティンク</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Purr</source>
        <translation>パー</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>ソナー</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>明るく高いタップ音</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>小さく丸みのある低いポップ音</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>軽い金属的なタップ音</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>澄んだ一度のピン音</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>柔らかく低いうなり音</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>深い潜水艦のピン音</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>ノートがライブラリに保存されたときに短い音を鳴らします。</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>保存時にサウンドを再生</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>SpeechModelManager</name>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>音声モデルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>音声モデルのファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>音声モデルのファイルが破損しているか不完全です（%1）。</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>このファイルは想定された形式の音声モデルではありません。</translation>
    </message>
    <message>
        <source>header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>ヘッダーの値が範囲外</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>この音声モデルの重み形式はこのアプリでは実行できません（タイプ %1）。</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>この音声モデルの構造はこのアプリでは実行できません（%1）。</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>語彙が %1 トークン。最低 %2 必要です</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>テキストコンテキストが %1 トークン。最低 %2 必要です</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>%1 値の量子化行が %2 のブロックを満たしていません</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>メルフィルタ</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>語彙</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>スペーストークンのない語彙</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>既知より多くの言語を含む %1 トークンの多言語語彙</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>テンソルのレコード</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>想定外のテンソル %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>テンソル %1 の形状または型が正しくありません</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>テンソル %1 が途中で切れています</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%2 個中 %1 個のテンソルがあります</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>音声モデルのファイルが見つかりません：%1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>音声モデルのファイルを読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>音声モデルのファイルが空です：%1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>音声モデルのファイルサイズが正しくありません（%1 バイト、想定 %2）。もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>音声モデルのファイルが公開されたチェックサムと一致しません。もう一度ダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>通話音声を取り込むには、システム音声の録音許可が必要です。</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>通話音声が止まりました（%1）。それまでの録音は保持されます。</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>録音をディスクから読み戻せませんでした（%1）。録音は保持され、次回の起動時にもう一度文字起こしされます。</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>音声モデルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>選択した音声モデルは使用できなくなったため、Quimbly は標準モデルを使用します。%1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>変更を保存できませんでした（%1）。変更は保持され、次の変更時に保存されます。</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>「%1」の文字起こしを読み込めませんでした（%2）。ライブラリには保存時のまま残ります。</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>システム音声を取り込める出力デバイスがありません。</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>サイドバーの表示切替</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>聞き取りを開始</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Quimbly を開く</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly を終了</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>未完了のタスク 1 件</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>未完了のタスク %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>アップデートを確認できませんでした：%1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>アップデート情報を読み取れませんでした：%1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>入力レベル</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>音声モデルの読み込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>音声モデルを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>音声認識をキャンセルしました。</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>音声認識に失敗しました（エラー %1）。</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>録音を読み戻せませんでした（%1）。</translation>
    </message>
</context>
</TS>
