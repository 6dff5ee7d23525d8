<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentViewModel</name>
    <message>
        <source>Couldn&apos;t save your changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: the folder can&apos;t be written to. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quimbly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quimbly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDownloader</name>
    <message>
        <source>A download of the speech model is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteDetailViewModel</name>
    <message>
        <source>Untitled note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechModelManager</name>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
