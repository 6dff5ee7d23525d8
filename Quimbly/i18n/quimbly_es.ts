<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>No se pudo leer la respuesta del servicio de IA: no es un objeto JSON.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>No se pudo leer la respuesta del servicio de IA: «%1» no es %2.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>No se pudo leer la respuesta del servicio de IA: %1.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>No se pudo leer la respuesta del servicio de IA: falta «%1».</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>El servicio de IA no respondió a tiempo.</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>IA: %1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>La solicitud de IA falló (HTTP %1).</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>No hay ninguna clave de IA configurada. Añade una en Ajustes › IA.</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>El servicio de IA devolvió una respuesta inesperada.</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>La IA devolvió una respuesta vacía.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>No se pudo leer tu clave de IA del llavero del sistema.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>No se pudo leer tu clave de IA del llavero del sistema: %1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>La respuesta de la IA se cortó antes de terminar.</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>El servicio de IA detuvo la respuesta con un error.</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Resúmenes, tareas automáticas y prompts con modelos Claude.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>Resúmenes y tareas automáticas con modelos GPT.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Resúmenes y tareas automáticas con modelos Gemini.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Resúmenes y tareas automáticas con modelos Grok.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Resúmenes y tareas automáticas con modelos Mistral.</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>Uso de IA</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>Usa tus propias claves de API. Quimbly las utiliza para resumir notas y generar tareas. Las claves se guardan de forma segura en el llavero de tu escritorio y solo salen de tu dispositivo hacia el proveedor que elijas.</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>Proveedor principal</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>Lo usan las acciones de IA sobre tus notas.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 tokens usados</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>Opciones de la clave de %1</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>El llavero no aceptó la clave. ¿Está desbloqueado?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>El llavero no eliminó la clave. ¿Está desbloqueado?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>La versión %1 está disponible.</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly está actualizado.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>Se comprueban automáticamente una vez al día.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Creado con</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>Transcripción e identificación de hablantes en el dispositivo.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>El inicio de sesión aún no está disponible. Tus notas se quedan en este ordenador.</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como pendiente</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marcar como hecha</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>Opciones de la tarea</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Quitar tarea</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>Procesando</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>Elige un tema. «Sistema» sigue la apariencia de tu escritorio y se actualiza automáticamente cuando cambia.</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>Idioma de toda la interfaz de la app.</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>No se pudo grabar el micrófono.</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>Ya es una tarea</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>Convertir en tarea</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>Llamada detectada</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>¿Grabar y transcribir esta conversación?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>Se carga en la primera grabación</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>Descargando… %1 %</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>Solo un archivo de este ordenador puede usarse como modelo de voz.</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 Se sigue usando el modelo actual.</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>El nuevo modelo se usará cuando termine la grabación en curso.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly escucha tu micrófono y, durante las llamadas, el audio del sistema. Gestiona los permisos que necesita y consulta qué modelo de transcripción se ejecuta en el dispositivo.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>Necesario para transcribir lo que dices en notas.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>Necesario para grabar el audio de las llamadas.</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Idioma de transcripción</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>«Automático» detecta el idioma; elige uno para mayor precisión.</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>Modelo de transcripción</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>Se ejecuta por completo en el dispositivo.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Volver a descargar</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>Usar modelo predeterminado</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>Elige un modelo de voz</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>Modelos de voz (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>1 tarea en tus notas.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>%n tarea en tus notas.</numerusform>
            <numerusform>%n tareas en tus notas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>Acceso al micrófono bloqueado</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>No se pudo empezar a grabar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ContentViewModel</name>
    <message>
        <source>Couldn&apos;t save your changes</source>
        <translation>No se pudieron guardar los cambios</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>No se pudo leer una nota</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>Grabación recuperada</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>No se pudo procesar parte de la grabación</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly necesita el micrófono para transcribir. Actívalo en los ajustes de tu escritorio › Privacidad › Micrófono.</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>Se usa el modelo de voz predeterminado</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>Vaciar papelera (%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>Tus notas están en este ordenador. Gestiona lo que guarda Quimbly.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>Guardadas en este ordenador.</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>En la papelera</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>Recuperables hasta que la vacíes.</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>Borra toda tu biblioteca: cada nota y cada tarea. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>Borrar biblioteca</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>¿Borrar toda tu biblioteca?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>Se eliminarán para siempre todas las notas y tareas. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>Renombrar a este hablante</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>No se pudieron cargar los modelos de hablantes (%1).</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>No se pudo distinguir a los hablantes (%1).</translation>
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
        <translation>No se pudo guardar %1: no se puede escribir en la carpeta. Elige otra carpeta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>No se pudo guardar %1: no hay suficiente espacio en el disco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>No se pudo guardar %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>No se pudo crear el PDF de esta nota.</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>No hay ninguna app de correo configurada para abrir el borrador.</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>Esta nota es demasiado larga para un borrador de correo. Descárgala en Markdown o PDF y adjunta el archivo.</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>No se pudo transcribir la grabación completa (%1). La nota conserva los subtítulos en directo.</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 El diálogo no nombra a ningún hablante.</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>Abrir la nota %1</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Ideas</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>Con tu clave de IA</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>Revisando tus notas…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Nada todavía</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>%n idea de tus notas</numerusform>
            <numerusform>%n ideas de tus notas</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>Activar ideas con IA</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>No se pudo analizar</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>Aún no hay ideas</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>Añade una clave de IA en Ajustes › IA y Quimbly analizará tus notas en segundo plano: resúmenes, seguimientos olvidados, tareas estancadas y notas relacionadas.</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>Graba algunas notas y Quimbly destacará lo que merece tu atención.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>Generar ahora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>Tarea estancada</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>Notas relacionadas</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Resumen</translation>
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
        <translation>Acerca de Quimbly</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Salir de Quimbly</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Hay una nueva versión de Quimbly</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1 está disponible.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Todo al día!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly ya es la versión más reciente.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly convierte la voz en notas ordenadas.</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>No hay ningún micrófono disponible.</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>Comprobando el modelo de voz…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Descargando el modelo de voz…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly descarga su modelo de voz (%1) una sola vez y lo guarda en este ordenador. La grabación empieza en cuanto esté listo.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>Ya se está descargando el modelo de voz.</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>No se pudo crear la carpeta de modelos de voz: %1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>No hay espacio suficiente para descargar el modelo de voz: se necesitan %1 MB, hay %2 MB libres.</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>No se pudo guardar el modelo de voz: %1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>La descarga se detuvo.</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>Se canceló la descarga del modelo de voz.</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>No se pudo reanudar la descarga del modelo de voz. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>No se pudo descargar el modelo de voz: el servidor dejó de responder. Inténtalo de nuevo para reanudar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>No se pudo descargar el modelo de voz: %1. Inténtalo de nuevo para reanudar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>No se pudo descargar el modelo de voz: %1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>La descarga del modelo de voz terminó antes de tiempo. Inténtalo de nuevo para reanudarla.</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>El modelo de voz descargado no coincide con su suma de verificación publicada y se eliminó. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>No se pudo colocar el modelo de voz en su sitio: %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Aún sin contenido</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Hablante %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Hablante</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>Preguntar a la IA</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Borrar chat</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>Añade una clave de IA en Ajustes › IA para chatear sobre esta nota.</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>Pregunta lo que quieras sobre esta nota…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>Esta nota está en la papelera</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>Opciones de la papelera</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Eliminar para siempre</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>Acciones de IA</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>Resumir o generar tareas con IA</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>Generar tareas</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>Buscar eventos</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>Opciones de la nota</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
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
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>Borrador de correo</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Copiar para Slack</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Copiar para Notion</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>Buscando fechas…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Añadir recordatorio</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Puntos clave</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>Toca + para convertirlo en tarea</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>Copiar prompt</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversación</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copiar transcripción</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>¿Mover esta nota a la papelera?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Podrás restaurarla más tarde desde la papelera.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>¿Eliminar esta nota para siempre?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>No se puede deshacer.</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>¿Quitar esta tarea?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>Esta tarea se quitará de la nota.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Exportar como Markdown</translation>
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
        <translation>Nota sin título</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 hechas</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>No se encontraron elementos de calendario.</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>El calendario aún no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>Los recordatorios aún no están disponibles en este sistema.</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Hablante</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Hablante %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>Copiado para %1</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>Exportar y compartir aún no están disponibles.</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>Añade una clave de IA en Ajustes › IA para usar esto.</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n tarea</numerusform>
            <numerusform>%n tareas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Ideas</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Eliminar para siempre</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>¿Mover esta nota a la papelera?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Podrás restaurarla más tarde desde la papelera.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>¿Eliminar esta nota para siempre?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>La papelera está vacía</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Aún no hay notas</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Prueba otra búsqueda.</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>Las notas eliminadas aparecen aquí.</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>Toca Escuchar para crear la primera.</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>Abrir el prompt en %1</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>Copiar el prompt y abrir en %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>Selecciona una nota</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>Haz crecer tu segundo cerebro</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>Elige una nota en la barra lateral para ver sus puntos clave y tareas.</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>Toca Escuchar, di lo que quieras y Quimbly lo convierte en una nota. Cuando empieza una llamada, te avisa para que puedas grabarla.</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>Empezar a escuchar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>Terminando…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>Transcribiendo e identificando quién habló. En llamadas largas tarda un poco.</translation>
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
        <translation>Guardada</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Clave de API de %1</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Quitar clave</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>Obtener una clave</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>No se pudo iniciar el bucle de eventos del servidor de sonido.</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>No se pudo conectar con el servidor de sonido.</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>El servidor de sonido no respondió a tiempo (%1 s).</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>Se quitó la fuente de audio.</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>No se pudo inicializar el almacén de notas: %1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>Empezar a escuchar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Detener y guardar</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>Preparando el modelo…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>Preparando el motor de transcripción. Solo tarda un momento la primera vez.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>Cancelar grabación</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>Detener y guardar</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Detener y guardar</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>Grabando llamada</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>Audio de la llamada</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>Esperando voz…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1 % transcrito</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>La grabación no se puede guardar en el disco mientras avanza (%1). Continúa en memoria: detenla antes de salir o se perderá.</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>Grabación del %1 recuperada</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>No se puede leer una grabación de una sesión anterior. Sus archivos se conservan en %1.</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>No se pudo recuperar una grabación del %1. Su audio se conserva en %2.</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>una lectura más allá del final de la grabación</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>el archivo es más corto que antes</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Uso de IA</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Cerrar ajustes</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>Escuchar %1</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>Toque de cristal</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>Pop suave</translation>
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
        <translation>Ronroneo</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>Un toque agudo y brillante</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>Un pop pequeño, redondo y grave</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>Un toque metálico ligero</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>Un ping único y limpio</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>Un ronroneo suave y grave</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>Un ping profundo de submarino</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>Reproduce un sonido breve en cuanto una nota llega a tu biblioteca.</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>Sonido al guardar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>SpeechModelManager</name>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>No se pudo cargar el modelo de voz.</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>No se pudo leer el archivo del modelo de voz.</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>El archivo del modelo de voz está dañado o incompleto (%1).</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>El archivo no es un modelo de voz en el formato esperado.</translation>
    </message>
    <message>
        <source>header</source>
        <translation>cabecera</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>valores de cabecera fuera de rango</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>El modelo de voz usa un formato de pesos que esta app no puede ejecutar (tipo %1).</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>Este modelo de voz tiene una forma que esta app no puede ejecutar (%1).</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>un vocabulario de %1 tokens; se necesitan al menos %2</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>un contexto de texto de %1 tokens; se necesitan al menos %2</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>filas cuantizadas de %1 valores que no llenan bloques de %2</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>filtros mel</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>vocabulario</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>vocabulario sin token de espacio</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>un vocabulario multilingüe de %1 tokens con más idiomas de los conocidos</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>registro de tensor</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>tensor inesperado %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>el tensor %1 tiene una forma o un tipo incorrectos</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>el tensor %1 está truncado</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%1 de %2 tensores presentes</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>No se encontró el archivo del modelo de voz: %1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>No se pudo leer el archivo del modelo de voz: %1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>El archivo del modelo de voz está vacío: %1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>El archivo del modelo de voz tiene un tamaño incorrecto (%1 bytes, se esperaban %2). Vuelve a descargarlo.</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>El archivo del modelo de voz no coincide con su suma de verificación publicada. Vuelve a descargarlo.</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>Se necesita permiso para grabar el audio del sistema y captar el audio de la llamada.</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>El audio de la llamada se detuvo (%1). Se conserva lo grabado hasta entonces.</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>No se pudo volver a leer la grabación del disco (%1). Se conserva y se transcribirá en el próximo inicio.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>No se pudo cargar el modelo de voz.</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>El modelo de voz que elegiste ya no se puede usar, así que Quimbly usa su modelo predeterminado. %1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>No se pudieron guardar tus cambios (%1). Se conservan y se guardarán con el próximo cambio.</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>No se pudo leer la transcripción de «%1» (%2). Se queda en la biblioteca tal como está.</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>No hay ninguna salida de audio disponible para captar el audio del sistema.</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>Mostrar/ocultar barra lateral</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>Empezar a escuchar</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Abrir Quimbly</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Salir de Quimbly</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 tarea pendiente</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n tarea pendiente</numerusform>
            <numerusform>%n tareas pendientes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>No se pudieron buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>No se pudo leer el canal de actualizaciones: %1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>Nivel de entrada</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>Se canceló la carga del modelo de voz.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>No se pudo cargar el modelo de voz: %1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>Se canceló el reconocimiento de voz.</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>Falló el reconocimiento de voz (error %1).</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>No se pudo volver a leer la grabación (%1).</translation>
    </message>
</context>
</TS>
