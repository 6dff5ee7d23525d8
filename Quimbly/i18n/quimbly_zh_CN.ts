<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>无法读取 AI 服务的回复：它不是 JSON 对象。</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>无法读取 AI 服务的回复：“%1”不是 %2 类型。</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>无法读取 AI 服务的回复：%1。</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>无法读取 AI 服务的回复：缺少“%1”。</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>AI 服务未能及时响应。</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>AI：%1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>AI 请求失败（HTTP %1）。</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>尚未配置 AI 密钥。请在“设置 › AI”中添加。</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>AI 服务返回了意外的响应。</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>AI 返回了空回复。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>无法从系统密钥环读取你的 AI 密钥。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>无法从系统密钥环读取你的 AI 密钥：%1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>AI 的回复在完成前被截断了。</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>AI 服务因出错中止了回复。</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>使用 Claude 模型生成摘要、自动任务和提示词。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>使用 GPT 模型生成摘要和自动任务。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>使用 Gemini 模型生成摘要和自动任务。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>使用 Grok 模型生成摘要和自动任务。</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>使用 Mistral 模型生成摘要和自动任务。</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>AI 使用</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>使用你自己的 API 密钥。Quimbly 用它们来总结笔记和生成任务。密钥安全地保存在桌面的密钥环中，只会发送给你选择的服务商，不会以其他方式离开你的设备。</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>首选服务商</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>用于笔记上的 AI 操作。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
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
        <translation>已使用 %1 个 token</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>%1 密钥选项</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>密钥环未接受该密钥。它是否已解锁？</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>密钥环未删除该密钥。它是否已解锁？</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>版本 %1 已发布。</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly 已是最新版本。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>每天自动检查一次。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>基于以下技术构建</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>在设备上完成转写和说话人区分。</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>暂不支持登录。你的笔记保存在这台电脑上。</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>任务选项</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>删除任务</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>处理中</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>选择主题。“跟随系统”会与桌面外观保持一致，并在其变化时自动更新。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>整个应用界面使用的语言。</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>无法录制麦克风。</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>已是任务</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>转为任务</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>检测到通话</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>要录制并转写这段对话吗？</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>首次录音时加载</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>正在下载… %1%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>只能使用这台电脑上的文件作为语音模型。</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 将继续使用当前模型。</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>当前录音结束后将使用新模型。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly 会收听你的麦克风，并在通话期间收听系统音频。你可以在此管理所需的权限，并查看在设备上运行的转写模型。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>用于将你说的话转写成笔记。</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>用于录制通话音频。</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>转写语言</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>“自动”会检测语言；手动选择可提高准确度。</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>转写模型</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>完全在设备上运行。</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>使用默认模型</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>选择语音模型</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>语音模型 (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>你的笔记中有 1 个任务。</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>你的笔记中有 %n 个任务。</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>麦克风访问被阻止</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>无法开始录音</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ContentViewModel</name>
    <message>
        <source>Couldn&apos;t save your changes</source>
        <translation>无法保存你的更改</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>无法读取某条笔记</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>录音已恢复</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>部分录音无法处理</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly 需要麦克风才能转写。请在桌面设置 › 隐私 › 麦克风中启用。</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>正在使用默认语音模型</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>清空废纸篓（%1）</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>你的笔记保存在这台电脑上。管理 Quimbly 保留的内容。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>保存在这台电脑上。</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>废纸篓中</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>清空前均可恢复。</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>抹掉整个资料库，包括所有笔记和任务。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>抹掉资料库</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>要抹掉整个资料库吗？</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>这将永久删除所有笔记和任务，且无法撤销。</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>全部抹掉</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>重命名此说话人</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>无法加载说话人模型（%1）。</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>无法区分说话人（%1）。</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: the folder can&apos;t be written to. Choose another folder.</source>
        <translation>无法保存 %1：该文件夹不可写入。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>无法保存 %1：磁盘空间不足。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>无法保存 %1。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>无法创建此笔记的 PDF。</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>没有可用于打开草稿的邮件应用。</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>此笔记太长，无法放入邮件草稿。请将其下载为 Markdown 或 PDF，再以附件形式添加。</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>录音未能完整转写（%1）。笔记将保留实时字幕。</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 对话中未标明说话人。</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>打开笔记 %1</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>洞察</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>由你的 AI 密钥驱动</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>正在浏览你的笔记…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>暂无内容</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>来自你笔记的 %n 条洞察</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>开启 AI 洞察</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>无法分析</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>正在分析…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>还没有洞察</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>在“设置 › AI”中添加 AI 密钥，Quimbly 就会在后台分析你的笔记——摘要、被遗忘的跟进事项、停滞的任务和相关笔记。</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>录几条笔记，Quimbly 就会为你找出值得关注的内容。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>立即生成</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>跟进</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>停滞的任务</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>相关笔记</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>摘要</translation>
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
        <translation>关于 Quimbly</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>退出 Quimbly</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Quimbly 有新版本可用</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1 已发布。</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly 当前已是最新版本。</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>更新出错！</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly 将语音整理成有条理的笔记。</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>没有可用的麦克风。</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>正在检查语音模型…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>正在下载语音模型…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly 只需下载一次语音模型（%1）并保存在这台电脑上。模型就绪后即开始录音。</translation>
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
        <translation>语音模型已在下载中。</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>无法创建语音模型文件夹：%1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>磁盘空间不足，无法下载语音模型：需要 %1 MB，可用 %2 MB。</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>无法保存语音模型：%1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>下载已停止。</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>语音模型下载已取消。</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>无法继续下载语音模型。请重试。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>无法下载语音模型：模型服务器已停止响应。请重试以继续下载。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>无法下载语音模型：%1。请重试以继续下载。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>无法下载语音模型：%1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>语音模型下载提前结束。请重试以继续下载。</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>下载的语音模型与公布的校验和不符，已被删除。请重试。</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>无法将语音模型移动到位：%1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>新笔记</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>说话人 %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>说话人</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>问 AI</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>清空聊天</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>在“设置 › AI”中添加 AI 密钥，即可就此笔记聊天。</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>就此笔记提问…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>此笔记在废纸篓中</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>废纸篓选项</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>AI 操作</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>用 AI 总结或生成任务</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>总结</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>生成任务</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>查找日程</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>笔记选项</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF (.pdf)</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>起草邮件</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>复制到 Slack</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>复制到 Notion</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>正在查找日期…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>添加提醒</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>要点</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>点按 + 将其转为任务</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>复制提示词</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>转写文本</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>复制转写文本</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>要将此笔记移到废纸篓吗？</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>你之后可以从废纸篓中恢复它。</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>要永久删除此笔记吗？</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>要删除此任务吗？</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>此任务将从笔记中删除。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>导出为 Markdown</translation>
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
        <translation>未命名笔记</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>已完成 %1/%2</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>未找到日程。</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>此系统暂不支持日历。</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>此系统暂不支持提醒事项。</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>说话人</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>说话人 %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>已复制，可粘贴到 %1</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>暂不支持导出和共享。</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>在“设置 › AI”中添加 AI 密钥即可使用此功能。</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n 个任务</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>洞察</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>要将此笔记移到废纸篓吗？</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>你之后可以从废纸篓中恢复它。</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>要永久删除此笔记吗？</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>无匹配结果</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>废纸篓为空</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>还没有笔记</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>试试其他搜索词。</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>删除的笔记会显示在这里。</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>点按“收听”创建你的第一条笔记。</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>在 %1 中打开提示词</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>复制提示词并在 %1 中打开</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>选择一条笔记</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>让你的第二大脑成长起来</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>从侧边栏选择一条笔记，查看它的要点和任务。</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>点按“收听”，想说什么就说什么，Quimbly 会把它变成笔记。通话开始时，它会提醒你，方便你录制。</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>开始收听</translation>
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
        <translation>即将完成…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>正在转写并识别说话人。较长的通话需要稍等片刻。</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>首选</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>%1 API 密钥</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>删除密钥</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>获取密钥</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>声音服务器的事件循环无法启动。</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>无法创建与声音服务器的连接。</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>声音服务器未能及时响应（%1 秒）。</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>音频源已被移除。</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>无法初始化笔记存储：%1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>开始收听</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>收听</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>停止并保存</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>正在准备模型…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>正在准备转写引擎。只有第一次需要稍等片刻。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>取消录音</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>停止并保存</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>停止并保存</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>正在录制通话</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在收听</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>通话音频</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>正在等待语音…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>正在准备…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>已转写 %1%</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>录音过程中无法保存到磁盘（%1）。录音将继续保存在内存中：请在退出前停止录音，否则会丢失。</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>已恢复 %1 的录音</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>无法读取上次会话遗留的录音。其文件保存在 %1。</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>无法恢复 %1 的录音。其音频保存在 %2。</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>读取超出了录音末尾</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>文件比原来短了</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI 使用</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>关闭设置</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>试听%1</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>玻璃轻敲</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>柔和啵声</translation>
    </message>
    <message>
        <source>Tink</source>
        <translation>叮</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>乒</translation>
    </message>
    <message>
        <source>Purr</source>
        <translation>呼噜</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>声呐</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>明亮的高音轻敲</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>小巧圆润的低沉啵声</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>轻盈的金属轻敲</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>干净的单声乒</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>柔和低沉的呼噜声</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>深沉的潜艇声呐</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>笔记存入资料库时播放一段简短提示音。</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>保存时播放声音</translation>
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
        <translation>无法加载语音模型。</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>无法读取语音模型文件。</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>语音模型文件已损坏或不完整（%1）。</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>该文件不是预期格式的语音模型。</translation>
    </message>
    <message>
        <source>header</source>
        <translation>文件头</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>文件头数值超出范围</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>语音模型使用了此应用无法运行的权重格式（类型 %1）。</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>此语音模型的结构无法在此应用中运行（%1）。</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>词表含 %1 个 token；至少需要 %2 个</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>文本上下文为 %1 个 token；至少需要 %2 个</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>量化行含 %1 个值，无法填满 %2 个值的块</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>梅尔滤波器</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>词表</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>词表中没有空格 token</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>含 %1 个 token 的多语言词表，语言数多于已知语言</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>张量记录</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>意外的张量 %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>张量 %1 的形状或类型错误</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>张量 %1 被截断</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>存在 %1/%2 个张量</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>未找到语音模型文件：%1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>无法读取语音模型文件：%1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>语音模型文件为空：%1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>语音模型文件大小不正确（%1 字节，应为 %2）。请重新下载。</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>语音模型文件与公布的校验和不符。请重新下载。</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>需要录制系统音频的权限才能捕获通话音频。</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>通话音频已中断（%1）。此前录制的内容会保留。</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>无法从磁盘读回录音（%1）。录音已保留，将在下次启动时重新转写。</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>无法加载语音模型。</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>你选择的语音模型已无法使用，因此 Quimbly 改用默认模型。%1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>无法保存你的更改（%1）。更改已保留，将在下次更改时一并保存。</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>无法读取“%1”的转写文本（%2）。它会按原样保留在资料库中。</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>没有可用于捕获系统音频的输出设备。</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>显示/隐藏侧边栏</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>开始收听</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>打开 Quimbly</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>退出 Quimbly</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 个待办任务</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n 个待办任务</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>无法检查更新：%1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>无法读取更新源：%1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>输入电平</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>语音模型加载已取消。</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>无法加载语音模型：%1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>语音识别已取消。</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>语音识别失败（错误 %1）。</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>无法读回录音（%1）。</translation>
    </message>
</context>
</TS>
