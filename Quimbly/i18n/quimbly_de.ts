<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>Die Antwort des KI-Dienstes ist nicht lesbar: Sie ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>Die Antwort des KI-Dienstes ist nicht lesbar: „%1“ ist nicht %2.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>Die Antwort des KI-Dienstes ist nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>Die Antwort des KI-Dienstes ist nicht lesbar: „%1“ fehlt.</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>Der KI-Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>KI: %1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>KI-Anfrage fehlgeschlagen (HTTP %1).</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>Kein KI-Schlüssel eingerichtet. Füge einen unter Einstellungen › KI hinzu.</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>Der KI-Dienst hat unerwartet geantwortet.</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>Die KI hat eine leere Antwort geliefert.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>Dein KI-Schlüssel konnte nicht aus dem Schlüsselbund des Systems gelesen werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>Dein KI-Schlüssel konnte nicht aus dem Schlüsselbund des Systems gelesen werden: %1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>Die Antwort der KI brach ab, bevor sie vollständig war.</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>Der KI-Dienst hat die Antwort mit einem Fehler abgebrochen.</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Zusammenfassungen, automatische Aufgaben und Prompts mit Claude-Modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>Zusammenfassungen und automatische Aufgaben mit GPT-Modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Zusammenfassungen und automatische Aufgaben mit Gemini-Modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Zusammenfassungen und automatische Aufgaben mit Grok-Modellen.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Zusammenfassungen und automatische Aufgaben mit Mistral-Modellen.</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>KI-Nutzung</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>Verwende deine eigenen API-Schlüssel. Quimbly fasst damit Notizen zusammen und erstellt Aufgaben. Die Schlüssel liegen sicher im Schlüsselbund deines Desktops und verlassen dein Gerät nur in Richtung des gewählten Anbieters.</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>Hauptanbieter</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>Wird von den KI-Aktionen für deine Notizen verwendet.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 Tokens verbraucht</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>Schlüsseloptionen für %1</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>Der Schlüsselbund hat den Schlüssel nicht angenommen. Ist er entsperrt?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>Der Schlüsselbund hat den Schlüssel nicht entfernt. Ist er entsperrt?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>Wird einmal täglich automatisch geprüft.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Entwickelt mit</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>Transkription und Sprechererkennung direkt auf dem Gerät.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>Die Anmeldung ist noch nicht verfügbar. Deine Notizen bleiben auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>Als offen markieren</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>Aufgabenoptionen</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Aufgabe entfernen</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>Wird bearbeitet</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>Wähle ein Design. „System“ folgt der Darstellung deines Desktops und passt sich automatisch an, wenn sie sich ändert.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>Sprache der gesamten App-Oberfläche.</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>Das Mikrofon konnte nicht aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>Bereits eine Aufgabe</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>In Aufgabe umwandeln</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>Anruf erkannt</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>Dieses Gespräch aufnehmen und transkribieren?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>Wird bei der ersten Aufnahme geladen</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>Wird geladen … %1 %</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>Als Sprachmodell kann nur eine Datei auf diesem Computer dienen.</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 Das aktuelle Modell bleibt in Gebrauch.</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>Das neue Modell wird verwendet, sobald die laufende Aufnahme endet.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly hört dein Mikrofon und während Anrufen den Systemton. Verwalte die nötigen Berechtigungen und sieh, welches Transkriptionsmodell auf dem Gerät läuft.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>Nötig, um das Gesagte in Notizen zu transkribieren.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>Nötig, um den Ton von Anrufen aufzunehmen.</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Transkriptionssprache</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>„Automatisch“ erkennt die Sprache; wähle eine für mehr Genauigkeit.</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>Transkriptionsmodell</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>Läuft vollständig auf dem Gerät.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Erneut laden</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>Standardmodell verwenden</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>Sprachmodell wählen</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>Sprachmodelle (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>1 Aufgabe in deinen Notizen.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>%n Aufgabe in deinen Notizen.</numerusform>
            <numerusform>%n Aufgaben in deinen Notizen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>Mikrofonzugriff blockiert</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Aufnahme konnte nicht starten</translation>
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
        <translation>Änderungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>Eine Notiz konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>Aufnahme wiederhergestellt</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>Ein Teil der Aufnahme konnte nicht verarbeitet werden</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly braucht das Mikrofon zum Transkribieren. Aktiviere es in den Einstellungen deines Desktops › Datenschutz › Mikrofon.</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>Das Standard-Sprachmodell wird verwendet</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>Papierkorb leeren (%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>Deine Notizen liegen auf diesem Computer. Verwalte, was Quimbly aufbewahrt.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>Auf diesem Computer gespeichert.</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>Im Papierkorb</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>Wiederherstellbar, bis du ihn leerst.</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>Lösche deine gesamte Bibliothek – alle Notizen und Aufgaben. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>Bibliothek löschen</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>Gesamte Bibliothek löschen?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>Damit werden alle Notizen und Aufgaben endgültig gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>Alles löschen</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>Sprecher umbenennen</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>Die Sprechermodelle konnten nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>Die Sprecher konnten nicht unterschieden werden (%1).</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: the folder can&apos;t be written to. Choose another folder.</source>
        <translation>%1 konnte nicht gespeichert werden: In den Ordner kann nicht geschrieben werden. Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>%1 konnte nicht gespeichert werden: Auf dem Datenträger ist nicht genug Platz.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>%1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>Das PDF dieser Notiz konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>Es ist keine E-Mail-App eingerichtet, die den Entwurf öffnen kann.</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>Diese Notiz ist zu lang für einen E-Mail-Entwurf. Lade sie als Markdown oder PDF herunter und hänge die Datei an.</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>Die Aufnahme konnte nicht vollständig transkribiert werden (%1). Die Notiz behält die Live-Untertitel.</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 Der Dialog nennt keine Sprecher.</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>Notiz %1 öffnen</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>Mit deinem KI-Schlüssel</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>Deine Notizen werden durchgesehen …</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Noch nichts</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>%n Einblick aus deinen Notizen</numerusform>
            <numerusform>%n Einblicke aus deinen Notizen</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>KI-Einblicke einschalten</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Wird analysiert …</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>Noch keine Einblicke</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>Füge unter Einstellungen › KI einen KI-Schlüssel hinzu, und Quimbly analysiert deine Notizen im Hintergrund – Überblicke, vergessene Nachfassaktionen, festgefahrene Aufgaben und verwandte Notizen.</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>Nimm ein paar Notizen auf, und Quimbly zeigt dir, was deine Aufmerksamkeit verdient.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>Jetzt erstellen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Nachfassen</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>Festgefahrene Aufgabe</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>Verwandte Notizen</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Überblick</translation>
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
        <translation>Über Quimbly</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly beenden</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Eine neue Version von Quimbly ist verfügbar</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Alles auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly ist bereits die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Update-Fehler!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly macht aus Gesprochenem geordnete Notizen.</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>Kein Mikrofon verfügbar.</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>Sprachmodell wird geprüft …</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Sprachmodell wird geladen …</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly lädt sein Sprachmodell (%1) einmalig herunter und behält es auf diesem Computer. Die Aufnahme beginnt, sobald es bereit ist.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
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
        <translation>Das Sprachmodell wird bereits heruntergeladen.</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>Der Ordner für Sprachmodelle konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>Nicht genug freier Speicher für das Sprachmodell: %1 MB nötig, %2 MB frei.</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>Das Sprachmodell konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Der Download wurde angehalten.</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>Der Download des Sprachmodells wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>Der Download des Sprachmodells konnte nicht fortgesetzt werden. Versuche es erneut.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>Das Sprachmodell konnte nicht geladen werden: Der Server antwortet nicht mehr. Versuche es erneut, um fortzufahren.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>Das Sprachmodell konnte nicht geladen werden: %1. Versuche es erneut, um fortzufahren.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>Das Sprachmodell konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>Der Download des Sprachmodells endete zu früh. Versuche es erneut, um ihn fortzusetzen.</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>Das geladene Sprachmodell passt nicht zur veröffentlichten Prüfsumme und wurde entfernt. Versuche es erneut.</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>Das Sprachmodell konnte nicht an seinen Platz verschoben werden: %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Noch kein Inhalt</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Sprecher %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Sprecher</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>KI fragen</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>Füge unter Einstellungen › KI einen KI-Schlüssel hinzu, um über diese Notiz zu chatten.</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>Frag etwas zu dieser Notiz …</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>Diese Notiz liegt im Papierkorb</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>Papierkorboptionen</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>KI-Aktionen</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>Mit KI zusammenfassen oder Aufgaben erstellen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>Aufgaben erstellen</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>Termine finden</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>Notizoptionen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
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
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>E-Mail-Entwurf</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Für Slack kopieren</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Für Notion kopieren</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach …</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>Suche nach Terminen …</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Zum Kalender</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Erinnerung anlegen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>Tippe auf +, um eine Aufgabe daraus zu machen</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>Prompt kopieren</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Gespräch</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Transkript kopieren</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Diese Notiz in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Du kannst sie später aus dem Papierkorb wiederherstellen.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Diese Notiz endgültig löschen?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>Diese Aufgabe entfernen?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>Die Aufgabe wird aus der Notiz entfernt.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Als Markdown exportieren</translation>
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
        <translation>Unbenannte Notiz</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>Keine Termine gefunden.</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>Der Kalender ist auf diesem System noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>Erinnerungen sind auf diesem System noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Sprecher</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Sprecher %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>Für %1 kopiert</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>Export und Teilen sind noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>Füge unter Einstellungen › KI einen KI-Schlüssel hinzu, um das zu nutzen.</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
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
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Diese Notiz in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Du kannst sie später aus dem Papierkorb wiederherstellen.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Diese Notiz endgültig löschen?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>Papierkorb ist leer</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Noch keine Notizen</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Versuche eine andere Suche.</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>Gelöschte Notizen erscheinen hier.</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>Tippe auf Zuhören, um deine erste zu erstellen.</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>Prompt in %1 öffnen</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>Prompt kopieren und in %1 öffnen</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>Wähle eine Notiz</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>Lass dein zweites Gehirn wachsen</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>Wähle links eine Notiz, um ihre Highlights und Aufgaben zu sehen.</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>Tippe auf Zuhören, sag, was du willst, und Quimbly macht eine Notiz daraus. Beginnt ein Anruf, meldet es sich, damit du ihn aufnehmen kannst.</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>Zuhören starten</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>Wird abgeschlossen …</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>Transkribiert und erkennt, wer gesprochen hat. Bei längeren Anrufen dauert das einen Moment.</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>API-Schlüssel für %1</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>Schlüssel holen</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>Die Ereignisschleife des Soundservers konnte nicht starten.</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>Es konnte keine Verbindung zum Soundserver hergestellt werden.</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>Der Soundserver hat nicht rechtzeitig geantwortet (%1 s).</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>Die Audioquelle wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>Der Notizspeicher konnte nicht eingerichtet werden: %1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>Zuhören starten</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Zuhören</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Beenden und speichern</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>Modell wird vorbereitet …</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>Die Transkription wird vorbereitet. Das dauert nur beim ersten Mal einen Moment.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>Aufnahme abbrechen</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>Stopp &amp; Sichern</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Beenden und speichern</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>Anruf wird aufgenommen</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>Anrufton</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>Wartet auf Sprache …</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Lädt %1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1 % transkribiert</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>Die Aufnahme kann während des Laufs nicht auf die Festplatte geschrieben werden (%1). Sie läuft im Arbeitsspeicher weiter: Beende sie vor dem Schließen, sonst geht sie verloren.</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>Aufnahme vom %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>Eine Aufnahme aus einer früheren Sitzung ist nicht lesbar. Ihre Dateien bleiben in %1.</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>Eine Aufnahme vom %1 konnte nicht wiederhergestellt werden. Ihr Ton bleibt in %2.</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>ein Lesezugriff hinter das Ende der Aufnahme</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>die Datei ist kürzer als zuvor</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>KI-Nutzung</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Einstellungen schließen</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>%1 anhören</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>Glasklopfen</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>Sanftes Ploppen</translation>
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
        <translation>Schnurren</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>Ein heller, hoher Klopfton</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>Ein kleines, rundes, tiefes Ploppen</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>Ein leichter, metallischer Klopfton</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>Ein klarer, einzelner Ping</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>Ein sanftes, tiefes Schnurren</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>Ein tiefer U-Boot-Ping</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>Spiele einen kurzen Ton, sobald eine Notiz in deiner Bibliothek landet.</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>Ton beim Speichern</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>SpeechModelManager</name>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Das Sprachmodell konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>Die Sprachmodelldatei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>Die Sprachmodelldatei ist beschädigt oder unvollständig (%1).</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>Die Datei ist kein Sprachmodell im erwarteten Format.</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>Kopfdaten außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>Das Sprachmodell nutzt ein Gewichtsformat, das diese App nicht ausführen kann (Typ %1).</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>Dieses Sprachmodell hat eine Form, die diese App nicht ausführen kann (%1).</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>ein Vokabular aus %1 Tokens; mindestens %2 sind nötig</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>ein Textkontext aus %1 Tokens; mindestens %2 sind nötig</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>quantisierte Zeilen aus %1 Werten, die keine Blöcke aus %2 füllen</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>Mel-Filter</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>Vokabular</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>Vokabular ohne Leerzeichen-Token</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>ein mehrsprachiges Vokabular aus %1 Tokens mit mehr Sprachen als bekannt</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>Tensor-Eintrag</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>unerwarteter Tensor %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>Tensor %1 hat die falsche Form oder den falschen Typ</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>Tensor %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%1 von %2 Tensoren vorhanden</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>Die Sprachmodelldatei wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>Die Sprachmodelldatei ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>Die Sprachmodelldatei ist leer: %1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>Die Sprachmodelldatei hat die falsche Größe (%1 Byte, erwartet %2). Lade sie erneut herunter.</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>Die Sprachmodelldatei passt nicht zur veröffentlichten Prüfsumme. Lade sie erneut herunter.</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>Um den Anrufton aufzunehmen, ist die Erlaubnis für den Systemton nötig.</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>Der Anrufton ist abgebrochen (%1). Was bis dahin aufgenommen wurde, bleibt erhalten.</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>Die Aufnahme konnte nicht von der Festplatte gelesen werden (%1). Sie bleibt erhalten und wird beim nächsten Start erneut transkribiert.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Das Sprachmodell konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>Das gewählte Sprachmodell ist nicht mehr nutzbar, daher verwendet Quimbly sein Standardmodell. %1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>Deine Änderungen konnten nicht gespeichert werden (%1). Sie bleiben erhalten und werden mit der nächsten Änderung gespeichert.</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>Das Transkript von „%1“ ist nicht lesbar (%2). Es bleibt unverändert in der Bibliothek.</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>Kein Ausgabegerät verfügbar, um den Systemton aufzunehmen.</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>Seitenleiste ein/aus</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Zuhören starten</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Quimbly öffnen</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly beenden</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 offene Aufgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n offene Aufgabe</numerusform>
            <numerusform>%n offene Aufgaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Suche nach Updates fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Der Update-Feed ist nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>Das Laden des Sprachmodells wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>Das Sprachmodell konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>Die Spracherkennung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>Die Spracherkennung ist fehlgeschlagen (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>Die Aufnahme konnte nicht zurückgelesen werden (%1).</translation>
    </message>
</context>
</TS>
