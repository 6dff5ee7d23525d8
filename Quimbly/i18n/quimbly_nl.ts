<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>Het antwoord van de AI-dienst kan niet worden gelezen: het is geen JSON-object.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>Het antwoord van de AI-dienst kan niet worden gelezen: ‘%1’ is niet van het type %2.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>Het antwoord van de AI-dienst kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>Het antwoord van de AI-dienst kan niet worden gelezen: ‘%1’ ontbreekt.</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>De AI-dienst heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>AI: %1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>AI-verzoek mislukt (HTTP %1).</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>Geen AI-sleutel ingesteld. Voeg er een toe via Instellingen › AI.</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>De AI-dienst gaf een onverwacht antwoord.</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>De AI gaf een leeg antwoord.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>Je AI-sleutel kon niet uit de sleutelbos van het systeem worden gelezen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>Je AI-sleutel kon niet uit de sleutelbos van het systeem worden gelezen: %1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>Het antwoord van de AI werd afgebroken voordat het compleet was.</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>De AI-dienst heeft het antwoord met een fout afgebroken.</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Samenvattingen, automatische taken en prompts met Claude-modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>Samenvattingen en automatische taken met GPT-modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Samenvattingen en automatische taken met Gemini-modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Samenvattingen en automatische taken met Grok-modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Samenvattingen en automatische taken met Mistral-modellen.</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>AI-gebruik</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>Gebruik je eigen API-sleutels. Quimbly gebruikt ze om notities samen te vatten en taken te maken. Sleutels worden veilig bewaard in de sleutelbos van je bureaublad en verlaten je apparaat alleen richting de aanbieder die je kiest.</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>Hoofdaanbieder</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>Gebruikt door de AI-acties op je notities.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 tokens gebruikt</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>Sleutelopties voor %1</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>De sleutelbos heeft de sleutel niet geaccepteerd. Is hij ontgrendeld?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>De sleutelbos heeft de sleutel niet verwijderd. Is hij ontgrendeld?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>Versie %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly is up-to-date.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>Wordt eenmaal per dag automatisch gecontroleerd.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Gemaakt met</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>Transcriptie en sprekerherkenning op het apparaat zelf.</translation>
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
        <translation>Inloggen is nog niet beschikbaar. Je notities blijven op deze computer.</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>Markeren als niet klaar</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Markeren als klaar</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>Taakopties</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Taak verwijderen</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>Kies een thema. ‘Systeem’ volgt de weergave van je bureaublad en past zich automatisch aan wanneer die verandert.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>De taal van de hele app-interface.</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>De microfoon kon niet worden opgenomen.</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>Al een taak</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>Omzetten in taak</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>Gesprek gedetecteerd</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>Dit gesprek opnemen en transcriberen?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Negeren</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>Wordt geladen bij je eerste opname</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>Downloaden… %1%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>Alleen een bestand op deze computer kan als spraakmodel worden gebruikt.</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 Het huidige model blijft in gebruik.</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>Het nieuwe model wordt gebruikt zodra de huidige opname klaar is.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly luistert naar je microfoon en tijdens gesprekken naar het systeemgeluid. Beheer de benodigde toestemmingen en zie welk transcriptiemodel op je apparaat draait.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>Nodig om wat je zegt in notities om te zetten.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Systeemgeluid</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>Nodig om het geluid van gesprekken op te nemen.</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Transcriptietaal</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>‘Automatisch’ herkent de taal; kies er een voor meer nauwkeurigheid.</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>Transcriptiemodel</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>Draait volledig op het apparaat.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Opnieuw downloaden</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Downloadvoortgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>Standaardmodel gebruiken</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Bestand kiezen…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>Kies een spraakmodel</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>Spraakmodellen (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>1 taak in je notities.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>%n taak in je notities.</numerusform>
            <numerusform>%n taken in je notities.</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>Microfoontoegang geblokkeerd</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Opname kon niet starten</translation>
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
        <translation>Je wijzigingen konden niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>Een notitie kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>Opname hersteld</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>Een deel van de opname kon niet worden verwerkt</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly heeft de microfoon nodig om te transcriberen. Schakel hem in via de instellingen van je bureaublad › Privacy › Microfoon.</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>Het standaard spraakmodel wordt gebruikt</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>Prullenbak legen (%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>Je notities staan op deze computer. Beheer wat Quimbly bewaart.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>Opgeslagen op deze computer.</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>In prullenbak</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>Te herstellen tot je hem leegt.</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>Wis je hele bibliotheek — elke notitie en taak. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>Bibliotheek wissen</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>Je hele bibliotheek wissen?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>Hiermee wordt elke notitie en taak definitief verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>Deze spreker hernoemen</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>De sprekermodellen konden niet worden geladen (%1).</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>De sprekers konden niet van elkaar worden onderscheiden (%1).</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1”</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: the folder can&apos;t be written to. Choose another folder.</source>
        <translation>%1 kon niet worden opgeslagen: er kan niet in de map worden geschreven. Kies een andere map.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>%1 kon niet worden opgeslagen: er is niet genoeg ruimte op de schijf.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>%1 kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>De pdf van deze notitie kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>Er is geen e-mailapp ingesteld om het concept te openen.</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>Deze notitie is te lang voor een e-mailconcept. Download haar als Markdown of pdf en voeg het bestand als bijlage toe.</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>De opname kon niet volledig worden getranscribeerd (%1). De notitie behoudt de live-ondertiteling.</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 De dialoog noemt geen sprekers.</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>Notitie %1 openen</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Inzichten</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>Werkt met je AI-sleutel</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>Je notities worden doorgenomen…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Nog niets</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>%n inzicht uit je notities</numerusform>
            <numerusform>%n inzichten uit je notities</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>AI-inzichten inschakelen</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyseren…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>Nog geen inzichten</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>Voeg een AI-sleutel toe via Instellingen › AI en Quimbly analyseert je notities op de achtergrond: samenvattingen, vergeten opvolgacties, vastgelopen taken en verwante notities.</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>Neem een paar notities op en Quimbly laat zien wat je aandacht verdient.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>Nu genereren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Opvolging</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>Vastgelopen taak</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>Verwante notities</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Samenvatting</translation>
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
        <translation>Over Quimbly</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly afsluiten</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Er is een nieuwe versie van Quimbly beschikbaar</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent helemaal bij!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly is de nieuwste beschikbare versie.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Updatefout!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly maakt van spraak overzichtelijke notities.</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>Er is geen microfoon beschikbaar.</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>Spraakmodel controleren…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Spraakmodel downloaden…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly downloadt zijn spraakmodel (%1) eenmalig en bewaart het op deze computer. De opname start zodra het klaar is.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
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
        <translation>Het spraakmodel wordt al gedownload.</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>De map voor spraakmodellen kon niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>Niet genoeg vrije schijfruimte om het spraakmodel te downloaden: %1 MB nodig, %2 MB vrij.</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>Het spraakmodel kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>De download is gestopt.</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>De download van het spraakmodel is geannuleerd.</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>De download van het spraakmodel kon niet worden hervat. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>Het spraakmodel kon niet worden gedownload: de server reageert niet meer. Probeer het opnieuw om verder te gaan.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>Het spraakmodel kon niet worden gedownload: %1. Probeer het opnieuw om verder te gaan.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>Het spraakmodel kon niet worden gedownload: %1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>De download van het spraakmodel is te vroeg gestopt. Probeer het opnieuw om hem te hervatten.</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>Het gedownloade spraakmodel komt niet overeen met de gepubliceerde controlesom en is verwijderd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>Het spraakmodel kon niet op zijn plaats worden gezet: %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>Nieuwe notitie</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Nog geen inhoud</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Spreker %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Spreker</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>Vraag AI</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Chat wissen</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>Voeg een AI-sleutel toe via Instellingen › AI om over deze notitie te chatten.</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>Vraag iets over deze notitie…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>Deze notitie staat in de prullenbak</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>Prullenbakopties</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>AI-acties</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>Samenvatten of taken maken met AI</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Samenvatten</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>Taken maken</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>Agenda-items zoeken</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>Notitieopties</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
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
        <translation>Delen</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>E-mailconcept</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Kopiëren voor Slack</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Kopiëren voor Notion</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Naar prullenbak</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt na…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>Zoeken naar datums…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Aan agenda toevoegen</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Herinnering toevoegen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hoogtepunten</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>Tik op + om er een taak van te maken</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>Prompt kopiëren</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Gesprek</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Transcript kopiëren</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Deze notitie naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Je kunt haar later terugzetten vanuit de prullenbak.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Deze notitie definitief verwijderen?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>Deze taak verwijderen?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>Deze taak wordt uit de notitie verwijderd.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporteren als pdf</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Exporteren als Markdown</translation>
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
        <translation>Naamloze notitie</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 van %2 klaar</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>Geen agenda-items gevonden.</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>De agenda is op dit systeem nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>Herinneringen zijn op dit systeem nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Spreker</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Spreker %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>Gekopieerd voor %1</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>Exporteren en delen zijn nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>Voeg een AI-sleutel toe via Instellingen › AI om dit te gebruiken.</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n taak</numerusform>
            <numerusform>%n taken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Inzichten</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Naar prullenbak</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Deze notitie naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Je kunt haar later terugzetten vanuit de prullenbak.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Deze notitie definitief verwijderen?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>Prullenbak is leeg</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Nog geen notities</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Probeer een andere zoekopdracht.</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>Verwijderde notities verschijnen hier.</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>Tik op Luisteren om je eerste te maken.</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>Prompt openen in %1</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>Prompt kopiëren en openen in %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>Kies een notitie</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>Laat je tweede brein groeien</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>Kies een notitie in de zijbalk om de hoogtepunten en taken te zien.</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>Tik op Luisteren, zeg wat je wilt en Quimbly maakt er een notitie van. Begint er een gesprek, dan laat het je dat weten zodat je het kunt opnemen.</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>Begin met luisteren</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>Afronden…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>Transcriberen en herkennen wie er sprak. Bij langere gesprekken duurt dit even.</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>API-sleutel voor %1</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Sleutel verwijderen</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>Sleutel aanvragen</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>De gebeurtenislus van de geluidsserver kon niet starten.</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>Kon geen verbinding met de geluidsserver maken.</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>De geluidsserver heeft niet op tijd geantwoord (%1 s).</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>De audiobron is verwijderd.</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>De notitieopslag kon niet worden ingesteld: %1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>Begin met luisteren</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Luisteren</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Stoppen en opslaan</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>Model voorbereiden…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>De transcriptie wordt klaargezet. Dit duurt alleen de eerste keer even.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>Opname annuleren</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>Stop &amp; opslaan</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Stoppen en opslaan</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>Gesprek opnemen</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Luistert</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>Gespreksgeluid</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>Wachten op spraak…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Voorbereiden…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1% getranscribeerd</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>De opname kan tijdens het opnemen niet op schijf worden bewaard (%1). Ze gaat verder in het geheugen: stop haar voordat je afsluit, anders gaat ze verloren.</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>Opname van %1 hersteld</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>Een opname van een eerdere sessie kan niet worden gelezen. De bestanden blijven bewaard in %1.</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>Een opname van %1 kon niet worden hersteld. Het geluid blijft bewaard in %2.</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>er werd voorbij het einde van de opname gelezen</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>het bestand is korter dan het was</translation>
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
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI-gebruik</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Instellingen sluiten</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>%1 beluisteren</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>Glastik</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>Zachte plop</translation>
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
        <translation>Spinnen</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>Een heldere, hoge tik</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>Een kleine, ronde, lage plop</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>Een lichte metalen tik</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>Een heldere, enkele ping</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>Een zacht, laag spinnen</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>Een diepe onderzeeërping</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>Speel een kort geluid af zodra er een notitie in je bibliotheek belandt.</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>Geluid bij opslaan</translation>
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
        <translation>Het spraakmodel kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>Het spraakmodelbestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>Het spraakmodelbestand is beschadigd of onvolledig (%1).</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>Het bestand is geen spraakmodel in de verwachte indeling.</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>headerwaarden buiten bereik</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>Het spraakmodel gebruikt een gewichtsindeling die deze app niet kan uitvoeren (type %1).</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>Dit spraakmodel heeft een vorm die deze app niet kan uitvoeren (%1).</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>een woordenschat van %1 tokens; er zijn er minstens %2 nodig</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>een tekstcontext van %1 tokens; er zijn er minstens %2 nodig</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>gekwantiseerde rijen van %1 waarden die geen blokken van %2 vullen</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>mel-filters</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>woordenschat</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>woordenschat zonder spatietoken</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>een meertalige woordenschat van %1 tokens met meer talen dan bekend</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>tensorrecord</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>onverwachte tensor %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>tensor %1 heeft de verkeerde vorm of het verkeerde type</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>tensor %1 is afgekapt</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%1 van %2 tensors aanwezig</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>Het spraakmodelbestand is niet gevonden: %1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>Het spraakmodelbestand kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>Het spraakmodelbestand is leeg: %1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>Het spraakmodelbestand heeft de verkeerde grootte (%1 bytes, verwacht %2). Download het opnieuw.</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>Het spraakmodelbestand komt niet overeen met de gepubliceerde controlesom. Download het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>Toestemming om het systeemgeluid op te nemen is nodig om het gespreksgeluid vast te leggen.</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>Het gespreksgeluid is gestopt (%1). Wat tot dan toe is opgenomen, blijft bewaard.</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>De opname kon niet van schijf worden teruggelezen (%1). Ze blijft bewaard en wordt bij de volgende start opnieuw getranscribeerd.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Het spraakmodel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>Het spraakmodel dat je koos kan niet meer worden gebruikt, dus Quimbly gebruikt het standaardmodel. %1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>Je wijzigingen konden niet worden opgeslagen (%1). Ze blijven bewaard en worden bij de volgende wijziging opgeslagen.</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>Het transcript van ‘%1’ kon niet worden gelezen (%2). Het blijft in de bibliotheek zoals het is opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>Geen uitvoerapparaat beschikbaar om systeemgeluid op te nemen.</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>Zijbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>Begin met luisteren</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Quimbly openen</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly afsluiten</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 openstaande taak</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n openstaande taak</numerusform>
            <numerusform>%n openstaande taken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Kon niet controleren op updates: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>De updatefeed kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>Invoerniveau</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>Het laden van het spraakmodel is geannuleerd.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>Het spraakmodel kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>Spraakherkenning is geannuleerd.</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>Spraakherkenning is mislukt (fout %1).</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>De opname kon niet worden teruggelezen (%1).</translation>
    </message>
</context>
</TS>
