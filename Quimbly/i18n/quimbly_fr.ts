<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>La réponse du service d’IA est illisible&#xa0;: ce n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>La réponse du service d’IA est illisible&#xa0;: «&#xa0;%1&#xa0;» n’est pas&#xa0;%2.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>La réponse du service d’IA est illisible&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>La réponse du service d’IA est illisible&#xa0;: «&#xa0;%1&#xa0;» est absent.</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>Le service d’IA n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>IA&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>La requête d’IA a échoué (HTTP&#xa0;%1).</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>Aucune clé d’IA configurée. Ajoutez-en une dans Réglages › IA.</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>Le service d’IA a renvoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>L’IA a renvoyé une réponse vide.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>Impossible de lire votre clé d’IA dans le trousseau du système.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>Impossible de lire votre clé d’IA dans le trousseau du système&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>La réponse de l’IA a été interrompue avant la fin.</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>Le service d’IA a interrompu la réponse sur une erreur.</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Résumés, tâches automatiques et prompts avec les modèles Claude.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>Résumés et tâches automatiques avec les modèles GPT.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Résumés et tâches automatiques avec les modèles Gemini.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Résumés et tâches automatiques avec les modèles Grok.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Résumés et tâches automatiques avec les modèles Mistral.</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>Utilisation de l’IA</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>Utilisez vos propres clés d’API. Quimbly s’en sert pour résumer les notes et créer des tâches. Les clés sont conservées en sécurité dans le trousseau de votre bureau et ne quittent votre appareil que vers le fournisseur choisi.</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>Fournisseur principal</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>Utilisé par les actions d’IA sur vos notes.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 jetons utilisés</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>Options de la clé&#xa0;%1</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>Le trousseau a refusé la clé. Est-il déverrouillé&#xa0;?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>Le trousseau n’a pas supprimé la clé. Est-il déverrouillé&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>La version&#xa0;%1 est disponible.</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly est à jour.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>Vérifiées automatiquement une fois par jour.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Conçu avec</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>Transcription et identification des voix sur l’appareil.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>La connexion n’est pas encore disponible. Vos notes restent sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme à faire</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marquer comme faite</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>Options de la tâche</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Supprimer la tâche</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>Choisissez un thème. «&#xa0;Système&#xa0;» suit l’apparence de votre bureau et s’adapte automatiquement quand elle change.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>Langue de toute l’interface de l’app.</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>Impossible d’enregistrer le micro.</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>Déjà une tâche</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>Convertir en tâche</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>Appel détecté</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>Enregistrer et transcrire cette conversation&#xa0;?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>Se charge au premier enregistrement</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>Téléchargement…&#xa0;%1&#xa0;%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>Seul un fichier présent sur cet ordinateur peut servir de modèle vocal.</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 Le modèle actuel reste utilisé.</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>Le nouveau modèle sera utilisé à la fin de l’enregistrement en cours.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly écoute votre micro et, pendant les appels, le son du système. Gérez les autorisations nécessaires et voyez quel modèle de transcription tourne sur l’appareil.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>Nécessaire pour transcrire vos paroles en notes.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>Nécessaire pour enregistrer le son des appels.</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Langue de transcription</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>«&#xa0;Automatique&#xa0;» détecte la langue&#xa0;; choisissez-en une pour plus de précision.</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>Modèle de transcription</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>Fonctionne entièrement sur l’appareil.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Retélécharger</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>Modèle par défaut</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>Choisir un modèle vocal</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>Modèles vocaux (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>1 tâche dans vos notes.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>%n tâche dans vos notes.</numerusform>
            <numerusform>%n tâches dans vos notes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>Accès au micro bloqué</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Impossible de lancer l’enregistrement</translation>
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
        <translation>Impossible d’enregistrer vos modifications</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>Impossible de lire une note</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>Enregistrement récupéré</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>Une partie de l’enregistrement n’a pas pu être traitée</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly a besoin du micro pour transcrire. Activez-le dans les réglages de votre bureau › Confidentialité › Micro.</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>Modèle vocal par défaut utilisé</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>Vider la corbeille (%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>Vos notes sont stockées sur cet ordinateur. Gérez ce que Quimbly conserve.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>Enregistrées sur cet ordinateur.</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>Dans la corbeille</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>Récupérables jusqu’à ce que vous la vidiez.</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>Effacez toute votre bibliothèque — chaque note et chaque tâche. Action irréversible.</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>Effacer la bibliothèque</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>Effacer toute votre bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>Toutes les notes et tâches seront supprimées définitivement. Action irréversible.</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>Renommer cet intervenant</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>Impossible de charger les modèles d’intervenants (%1).</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>Impossible de distinguer les intervenants (%1).</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: the folder can&apos;t be written to. Choose another folder.</source>
        <translation>Impossible d’enregistrer&#xa0;%1&#xa0;: le dossier n’est pas accessible en écriture. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>Impossible d’enregistrer&#xa0;%1&#xa0;: espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>Impossible d’enregistrer&#xa0;%1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>Impossible de créer le PDF de cette note.</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>Aucune app de messagerie n’est configurée pour ouvrir le brouillon.</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>Cette note est trop longue pour un brouillon d’e-mail. Téléchargez-la en Markdown ou en PDF et joignez le fichier.</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>L’enregistrement n’a pas pu être transcrit en entier (%1). La note garde les sous-titres en direct.</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 Le dialogue ne nomme aucun intervenant.</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>Ouvrir la note&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Analyses</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>Avec votre clé d’IA</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>Analyse de vos notes…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>%n analyse issue de vos notes</numerusform>
            <numerusform>%n analyses issues de vos notes</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>Activer les analyses IA</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>Analyse impossible</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyse…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>Aucune analyse pour l’instant</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>Ajoutez une clé d’IA dans Réglages › IA et Quimbly analysera vos notes en arrière-plan&#xa0;: synthèses, relances oubliées, tâches bloquées et notes liées.</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>Enregistrez quelques notes et Quimbly fera ressortir ce qui mérite votre attention.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>Générer maintenant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Relance</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>Tâche bloquée</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>Notes liées</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Synthèse</translation>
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
        <translation>À propos de Quimbly</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quitter Quimbly</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Une nouvelle version de Quimbly est disponible</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly&#xa0;%1 est disponible.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly est déjà la version la plus récente.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Erreur de mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly transforme la parole en notes organisées.</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>Aucun micro n’est disponible.</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>Vérification du modèle vocal…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Téléchargement du modèle vocal…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly télécharge une seule fois son modèle vocal (%1) et le garde sur cet ordinateur. L’enregistrement commence dès qu’il est prêt.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur&#xa0;%2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>ModelDownloader</name>
    <message>
        <source>A download of the speech model is already running.</source>
        <translation>Le modèle vocal est déjà en cours de téléchargement.</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>Impossible de créer le dossier des modèles vocaux&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>Espace disque insuffisant pour télécharger le modèle vocal&#xa0;:&#xa0;%1 Mo nécessaires,&#xa0;%2 Mo libres.</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>Impossible d’enregistrer le modèle vocal&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Le téléchargement a été arrêté.</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>Le téléchargement du modèle vocal a été annulé.</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>Impossible de reprendre le téléchargement du modèle vocal. Réessayez.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>Impossible de télécharger le modèle vocal&#xa0;: le serveur ne répond plus. Réessayez pour reprendre.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>Impossible de télécharger le modèle vocal&#xa0;:&#xa0;%1. Réessayez pour reprendre.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>Impossible de télécharger le modèle vocal&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>Le téléchargement du modèle vocal s’est arrêté trop tôt. Réessayez pour le reprendre.</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>Le modèle vocal téléchargé ne correspond pas à sa somme de contrôle publiée et a été supprimé. Réessayez.</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>Impossible de mettre le modèle vocal en place&#xa0;:&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Pas encore de contenu</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Intervenant&#xa0;%1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Intervenant</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>Demander à l’IA</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Effacer la discussion</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>Ajoutez une clé d’IA dans Réglages › IA pour discuter de cette note.</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>Posez une question sur cette note…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>Cette note est dans la corbeille</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>Options de la corbeille</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>Actions d’IA</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>Résumer ou créer des tâches avec l’IA</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>Créer des tâches</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>Trouver des événements</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>Options de la note</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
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
        <translation>Partager</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>Brouillon d’e-mail</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Copier pour Slack</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Copier pour Notion</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>Recherche de dates…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Points clés</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>Touchez + pour en faire une tâche</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>Copier le prompt</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copier la transcription</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Placer cette note dans la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Vous pourrez la restaurer plus tard depuis la corbeille.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Supprimer définitivement cette note&#xa0;?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Action irréversible.</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>Supprimer cette tâche&#xa0;?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>Cette tâche sera retirée de la note.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Exporter en Markdown</translation>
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
        <translation>Note sans titre</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 sur&#xa0;%2 faites</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>Aucun élément de calendrier trouvé.</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>Le calendrier n’est pas encore disponible sur ce système.</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>Les rappels ne sont pas encore disponibles sur ce système.</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Intervenant</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Intervenant&#xa0;%1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>Copié pour&#xa0;%1</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>L’export et le partage ne sont pas encore disponibles.</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>Ajoutez une clé d’IA dans Réglages › IA pour utiliser cette fonction.</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n tâche</numerusform>
            <numerusform>%n tâches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Placer cette note dans la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Vous pourrez la restaurer plus tard depuis la corbeille.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Supprimer définitivement cette note&#xa0;?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Action irréversible.</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>La corbeille est vide</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Aucune note pour l’instant</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Essayez une autre recherche.</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>Les notes supprimées apparaissent ici.</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>Touchez Écouter pour créer la première.</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>Ouvrir le prompt dans&#xa0;%1</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>Copier le prompt et ouvrir dans&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>Sélectionnez une note</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>Faites grandir votre second cerveau</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>Choisissez une note dans la barre latérale pour voir ses points clés et ses tâches.</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>Touchez Écouter, dites ce que vous voulez, et Quimbly en fait une note. Quand un appel commence, il vous prévient pour que vous puissiez l’enregistrer.</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>Commencer l’écoute</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>Finalisation…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>Transcription et identification des intervenants. Cela prend un moment pour les longs appels.</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Clé d’API&#xa0;%1</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>Obtenir une clé</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>La boucle d’événements du serveur de son n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>Impossible de se connecter au serveur de son.</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>Le serveur de son n’a pas répondu à temps (%1 s).</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>La source audio a été retirée.</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>Impossible d’initialiser le stockage des notes&#xa0;:&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>Commencer l’écoute</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Arrêter et enregistrer</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>Préparation du modèle…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>Préparation du moteur de transcription. Cela ne prend qu’un instant la première fois.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>Annuler l’enregistrement</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>Arrêter et enregistrer</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Arrêter et enregistrer</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>Enregistrement de l’appel</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>Son de l’appel</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>En attente de parole…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement&#xa0;%1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1&#xa0;% transcrit</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>L’enregistrement ne peut pas être écrit sur le disque en cours de route (%1). Il continue en mémoire&#xa0;: arrêtez-le avant de quitter, sinon il sera perdu.</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>Enregistrement du&#xa0;%1 récupéré</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>Un enregistrement d’une session précédente est illisible. Ses fichiers sont conservés dans&#xa0;%1.</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>L’enregistrement du&#xa0;%1 n’a pas pu être récupéré. Son audio est conservé dans&#xa0;%2.</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>une lecture au-delà de la fin de l’enregistrement</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>le fichier est plus court qu’avant</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Utilisation de l’IA</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Fermer les réglages</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>Écouter&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>Tintement de verre</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>Pop doux</translation>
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
        <translation>Ronron</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>Un petit coup clair et aigu</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>Un petit pop rond et grave</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>Un léger coup métallique</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>Un ping unique et net</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>Un ronronnement doux et grave</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>Un ping grave de sous-marin</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>Jouer un son bref dès qu’une note arrive dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>Son à l’enregistrement</translation>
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
        <translation>Impossible de charger le modèle vocal.</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>Impossible de lire le fichier du modèle vocal.</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>Le fichier du modèle vocal est endommagé ou incomplet (%1).</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>Ce fichier n’est pas un modèle vocal au format attendu.</translation>
    </message>
    <message>
        <source>header</source>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>valeurs d’en-tête hors limites</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>Le modèle vocal utilise un format de poids que cette app ne sait pas exécuter (type&#xa0;%1).</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>Ce modèle vocal a une forme que cette app ne sait pas exécuter (%1).</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>un vocabulaire de&#xa0;%1 jetons&#xa0;; il en faut au moins&#xa0;%2</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>un contexte de texte de&#xa0;%1 jetons&#xa0;; il en faut au moins&#xa0;%2</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>des lignes quantifiées de&#xa0;%1 valeurs qui ne remplissent pas des blocs de&#xa0;%2</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>filtres mel</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>vocabulaire</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>vocabulaire sans jeton d’espace</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>un vocabulaire multilingue de&#xa0;%1 jetons avec plus de langues que connu</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>entrée de tenseur</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>tenseur inattendu&#xa0;%1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>le tenseur&#xa0;%1 n’a pas la bonne forme ou le bon type</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>le tenseur&#xa0;%1 est tronqué</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%1 tenseurs présents sur&#xa0;%2</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>Fichier du modèle vocal introuvable&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>Impossible de lire le fichier du modèle vocal&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>Le fichier du modèle vocal est vide&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>Le fichier du modèle vocal n’a pas la bonne taille (%1 octets,&#xa0;%2 attendus). Téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>Le fichier du modèle vocal ne correspond pas à sa somme de contrôle publiée. Téléchargez-le à nouveau.</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>L’autorisation d’enregistrer le son du système est nécessaire pour capter le son de l’appel.</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>Le son de l’appel s’est arrêté (%1). Ce qui a été enregistré jusque-là est conservé.</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>Impossible de relire l’enregistrement sur le disque (%1). Il est conservé et sera transcrit au prochain démarrage.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Impossible de charger le modèle vocal.</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>Le modèle vocal choisi n’est plus utilisable, Quimbly utilise donc son modèle par défaut.&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>Vos modifications n’ont pas pu être enregistrées (%1). Elles sont conservées et seront enregistrées avec la prochaine modification.</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>La transcription de «&#xa0;%1&#xa0;» est illisible (%2). Elle reste telle quelle dans la bibliothèque.</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>Aucune sortie audio disponible pour capter le son du système.</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>Afficher/masquer la barre latérale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>Commencer l’écoute</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Ouvrir Quimbly</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quitter Quimbly</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 tâche en attente</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n tâche en attente</numerusform>
            <numerusform>%n tâches en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Impossible de rechercher des mises à jour&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Le flux de mises à jour est illisible&#xa0;:&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>Niveau d’entrée</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>Le chargement du modèle vocal a été annulé.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>Impossible de charger le modèle vocal&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>La reconnaissance vocale a été annulée.</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>La reconnaissance vocale a échoué (erreur&#xa0;%1).</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>Impossible de relire l’enregistrement (%1).</translation>
    </message>
</context>
</TS>
