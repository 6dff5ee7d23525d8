<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>Impossibile leggere la risposta del servizio di IA: non è un oggetto JSON.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>Impossibile leggere la risposta del servizio di IA: «%1» non è del tipo %2.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>Impossibile leggere la risposta del servizio di IA: %1.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>Impossibile leggere la risposta del servizio di IA: manca «%1».</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>Il servizio di IA non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>IA: %1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>Richiesta all&apos;IA non riuscita (HTTP %1).</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>Nessuna chiave IA configurata. Aggiungine una in Impostazioni › IA.</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>Il servizio di IA ha restituito una risposta inattesa.</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>L&apos;IA ha restituito una risposta vuota.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>Impossibile leggere la tua chiave IA dal portachiavi di sistema.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>Impossibile leggere la tua chiave IA dal portachiavi di sistema: %1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>La risposta dell&apos;IA si è interrotta prima di essere completa.</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>Il servizio di IA ha interrotto la risposta con un errore.</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Riassunti, attività automatiche e prompt con i modelli Claude.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>Riassunti e attività automatiche con i modelli GPT.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Riassunti e attività automatiche con i modelli Gemini.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Riassunti e attività automatiche con i modelli Grok.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Riassunti e attività automatiche con i modelli Mistral.</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>Uso dell&apos;IA</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>Usa le tue chiavi API. Quimbly le usa per riassumere le note e generare attività. Le chiavi sono conservate in modo sicuro nel portachiavi del tuo desktop e lasciano il dispositivo solo verso il fornitore che scegli.</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>Fornitore principale</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>Usato dalle azioni IA sulle tue note.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 token usati</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>Opzioni della chiave %1</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>Il portachiavi non ha accettato la chiave. È sbloccato?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>Il portachiavi non ha rimosso la chiave. È sbloccato?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>È disponibile la versione %1.</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly è aggiornato.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>Verificati automaticamente una volta al giorno.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Realizzato con</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>Trascrizione e riconoscimento dei parlanti sul dispositivo.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>L&apos;accesso non è ancora disponibile. Le tue note restano su questo computer.</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>Segna come da fare</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Segna come fatta</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>Opzioni attività</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Rimuovi attività</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>Scegli un tema. «Sistema» segue l&apos;aspetto del tuo desktop e si aggiorna automaticamente quando cambia.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>La lingua di tutta l&apos;interfaccia dell&apos;app.</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>Impossibile registrare dal microfono.</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>Già un&apos;attività</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>Trasforma in attività</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>Chiamata rilevata</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>Registrare e trascrivere questa conversazione?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>Si carica alla prima registrazione</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>Download… %1%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>Solo un file su questo computer può essere usato come modello vocale.</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 Il modello attuale resta in uso.</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>Il nuovo modello verrà usato al termine della registrazione in corso.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly ascolta il tuo microfono e, durante le chiamate, l&apos;audio di sistema. Gestisci i permessi necessari e scopri quale modello di trascrizione gira sul dispositivo.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>Serve per trascrivere in note ciò che dici.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concesso</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>Serve per registrare l&apos;audio delle chiamate.</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Lingua di trascrizione</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>«Automatica» rileva la lingua; scegline una per una maggiore precisione.</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>Modello di trascrizione</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>Gira interamente sul dispositivo.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento del download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>Usa modello predefinito</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>Scegli un modello vocale</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>Modelli vocali (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>1 attività nelle tue note.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>%n attività nelle tue note.</numerusform>
            <numerusform>%n attività nelle tue note.</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>Accesso al microfono bloccato</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Impossibile avviare la registrazione</translation>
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
        <translation>Impossibile salvare le modifiche</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>Impossibile leggere una nota</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>Registrazione recuperata</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>Non è stato possibile elaborare una parte della registrazione</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly ha bisogno del microfono per trascrivere. Attivalo nelle impostazioni del desktop › Privacy › Microfono.</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>Viene usato il modello vocale predefinito</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>Svuota il cestino (%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>Le tue note si trovano su questo computer. Gestisci ciò che Quimbly conserva.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>Salvate su questo computer.</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>Nel cestino</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>Recuperabili finché non lo svuoti.</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>Cancella l&apos;intera libreria: tutte le note e le attività. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>Cancella libreria</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>Cancellare l&apos;intera libreria?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>Tutte le note e le attività verranno eliminate definitivamente. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>Rinomina questo parlante</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>Impossibile caricare i modelli dei parlanti (%1).</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>Impossibile distinguere i parlanti (%1).</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: the folder can&apos;t be written to. Choose another folder.</source>
        <translation>Impossibile salvare %1: non si può scrivere nella cartella. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>Impossibile salvare %1: spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>Impossibile salvare %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>Impossibile creare il PDF di questa nota.</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>Nessuna app di posta è configurata per aprire la bozza.</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>Questa nota è troppo lunga per una bozza di e-mail. Scaricala in Markdown o PDF e allega il file.</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>Non è stato possibile trascrivere per intero la registrazione (%1). La nota mantiene i sottotitoli in diretta.</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 Il dialogo non indica alcun parlante.</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>Apri la nota %1</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Spunti</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>Funziona con la tua chiave IA</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>Sto esaminando le tue note…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ancora niente</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>%n spunto dalle tue note</numerusform>
            <numerusform>%n spunti dalle tue note</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>Attiva gli spunti IA</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>Impossibile analizzare</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>Ancora nessuno spunto</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>Aggiungi una chiave IA in Impostazioni › IA e Quimbly analizzerà le tue note in background: riepiloghi, seguiti dimenticati, attività ferme e note correlate.</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>Registra qualche nota e Quimbly ti mostrerà ciò che merita la tua attenzione.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>Genera ora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Seguito</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>Attività ferma</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>Note correlate</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Riepilogo</translation>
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
        <translation>Informazioni su Quimbly</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Esci da Quimbly</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>È disponibile una nuova versione di Quimbly</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1 è disponibile.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sei aggiornato!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly è già la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Errore di aggiornamento!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly trasforma la voce in note ordinate.</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>Nessun microfono disponibile.</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>Verifica del modello vocale…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Download del modello vocale…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly scarica il suo modello vocale (%1) una sola volta e lo conserva su questo computer. La registrazione inizia appena è pronto.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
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
        <translation>Il download del modello vocale è già in corso.</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>Impossibile creare la cartella dei modelli vocali: %1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>Spazio su disco insufficiente per scaricare il modello vocale: servono %1 MB, liberi %2 MB.</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>Impossibile salvare il modello vocale: %1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Il download è stato interrotto.</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>Il download del modello vocale è stato annullato.</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>Impossibile riprendere il download del modello vocale. Riprova.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>Impossibile scaricare il modello vocale: il server del modello non risponde più. Riprova per riprendere.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>Impossibile scaricare il modello vocale: %1. Riprova per riprendere.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>Impossibile scaricare il modello vocale: %1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>Il download del modello vocale si è interrotto prima del termine. Riprova per riprenderlo.</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>Il modello vocale scaricato non corrisponde al checksum pubblicato ed è stato rimosso. Riprova.</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>Impossibile spostare il modello vocale nella sua posizione: %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Ancora nessun contenuto</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Parlante %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Parlante</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>Chiedi all&apos;IA</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Cancella chat</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>Aggiungi una chiave IA in Impostazioni › IA per chattare su questa nota.</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>Chiedi qualcosa su questa nota…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>Questa nota è nel cestino</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>Opzioni del cestino</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>Azioni IA</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>Riassumi o genera attività con l&apos;IA</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Riassumi</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>Genera attività</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>Trova eventi</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>Opzioni nota</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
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
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>Bozza e-mail</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Copia per Slack</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Copia per Notion</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riassunto</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Sto pensando…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>Ricerca di date…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Aggiungi promemoria</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Punti salienti</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>Tocca + per trasformarlo in attività</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>Copia prompt</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copia trascrizione</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Spostare questa nota nel cestino?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Potrai ripristinarla in seguito dal cestino.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Eliminare definitivamente questa nota?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>Rimuovere questa attività?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>Questa attività verrà rimossa dalla nota.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Esporta come PDF</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Esporta come Markdown</translation>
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
        <translation>Nota senza titolo</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 di %2 completate</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>Nessun evento trovato.</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>Il calendario non è ancora disponibile su questo sistema.</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>I promemoria non sono ancora disponibili su questo sistema.</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Parlante</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Parlante %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>Copiato per %1</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>Esportazione e condivisione non sono ancora disponibili.</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>Aggiungi una chiave IA in Impostazioni › IA per usare questa funzione.</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n attività</numerusform>
            <numerusform>%n attività</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Spunti</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Spostare questa nota nel cestino?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Potrai ripristinarla in seguito dal cestino.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Eliminare definitivamente questa nota?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>L&apos;operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>Il cestino è vuoto</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Ancora nessuna nota</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Prova con un&apos;altra ricerca.</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>Le note eliminate compaiono qui.</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>Tocca Ascolta per creare la prima.</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>Apri il prompt in %1</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>Copia il prompt e apri in %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>Seleziona una nota</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>Fai crescere il tuo secondo cervello</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>Scegli una nota dalla barra laterale per vederne i punti salienti e le attività.</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>Tocca Ascolta, di&apos; quello che vuoi e Quimbly lo trasforma in una nota. Quando inizia una chiamata, te lo segnala così puoi registrarla.</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>Inizia ad ascoltare</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>Quasi fatto…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>Trascrizione e riconoscimento di chi ha parlato. Per le chiamate più lunghe ci vuole un momento.</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Chiave API di %1</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Rimuovi chiave</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>Ottieni una chiave</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>Impossibile avviare il ciclo di eventi del server audio.</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>Impossibile creare una connessione al server audio.</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>Il server audio non ha risposto in tempo (%1 s).</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>La sorgente audio è stata rimossa.</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>Impossibile inizializzare l&apos;archivio delle note: %1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>Inizia ad ascoltare</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Ferma e salva</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>Preparazione del modello…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>Preparazione del motore di trascrizione. Ci vuole un momento solo la prima volta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>Ferma e salva</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Ferma e salva</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>Registrazione chiamata</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>Audio chiamata</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>In attesa di parlato…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1% trascritto</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>Non è possibile salvare la registrazione su disco mentre è in corso (%1). Continua in memoria: fermala prima di uscire, altrimenti andrà persa.</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>Recuperata una registrazione del %1</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>Non è possibile leggere una registrazione rimasta da una sessione precedente. I suoi file sono conservati in %1.</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>Non è stato possibile recuperare una registrazione del %1. L&apos;audio è conservato in %2.</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>una lettura oltre la fine della registrazione</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>il file è più corto di prima</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Uso dell&apos;IA</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Chiudi impostazioni</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>Ascolta %1</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>Tocco di vetro</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>Pop morbido</translation>
    </message>
    <message>
        <source>Tink</source>
        <translation>Tink</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Purr</source>
        <translation>Fusa</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>Un tocco acuto e brillante</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>Un piccolo pop grave e rotondo</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>Un leggero tocco metallico</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>Un ping singolo e pulito</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>Fusa morbide e profonde</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>Un ping profondo da sottomarino</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>Riproduci un breve suono appena una nota arriva nella tua libreria.</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>Suono al salvataggio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>SpeechModelManager</name>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Impossibile caricare il modello vocale.</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>Impossibile leggere il file del modello vocale.</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>Il file del modello vocale è danneggiato o incompleto (%1).</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>Il file non è un modello vocale nel formato previsto.</translation>
    </message>
    <message>
        <source>header</source>
        <translation>intestazione</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>valori dell&apos;intestazione fuori intervallo</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>Il modello vocale usa un formato dei pesi che questa app non può eseguire (tipo %1).</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>Questo modello vocale ha una struttura che questa app non può eseguire (%1).</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>un vocabolario di %1 token; ne servono almeno %2</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>un contesto di testo di %1 token; ne servono almeno %2</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>righe quantizzate di %1 valori che non riempiono blocchi da %2</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>filtri mel</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>vocabolario</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>vocabolario senza token di spazio</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>un vocabolario multilingue di %1 token con più lingue di quelle note</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>record del tensore</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>tensore inatteso %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>il tensore %1 ha forma o tipo errati</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>il tensore %1 è troncato</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%1 di %2 tensori presenti</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>File del modello vocale non trovato: %1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>Impossibile leggere il file del modello vocale: %1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>Il file del modello vocale è vuoto: %1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>Il file del modello vocale ha una dimensione errata (%1 byte, previsti %2). Scaricalo di nuovo.</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>Il file del modello vocale non corrisponde al checksum pubblicato. Scaricalo di nuovo.</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>Per acquisire l&apos;audio della chiamata serve il permesso di registrare l&apos;audio di sistema.</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>L&apos;audio della chiamata si è interrotto (%1). Quanto registrato fino a quel momento viene conservato.</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>Impossibile rileggere la registrazione dal disco (%1). Viene conservata e trascritta di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Impossibile caricare il modello vocale.</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>Il modello vocale che hai scelto non può più essere usato, quindi Quimbly usa il modello predefinito. %1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>Impossibile salvare le modifiche (%1). Vengono conservate e salvate con la prossima modifica.</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>Impossibile leggere la trascrizione di «%1» (%2). Resta nella libreria così com&apos;è salvata.</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>Nessun dispositivo di uscita disponibile per acquisire l&apos;audio di sistema.</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>Mostra/nascondi barra laterale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>Inizia ad ascoltare</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Apri Quimbly</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Esci da Quimbly</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 attività da fare</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n attività da fare</numerusform>
            <numerusform>%n attività da fare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Impossibile cercare aggiornamenti: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Impossibile leggere il feed degli aggiornamenti: %1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>Livello di ingresso</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>Il caricamento del modello vocale è stato annullato.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>Impossibile caricare il modello vocale: %1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>Il riconoscimento vocale è stato annullato.</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>Riconoscimento vocale non riuscito (errore %1).</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>Impossibile rileggere la registrazione (%1).</translation>
    </message>
</context>
</TS>
