<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>Não foi possível ler a resposta do serviço de IA: ela não é um objeto JSON.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>Não foi possível ler a resposta do serviço de IA: “%1” não é %2.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>Não foi possível ler a resposta do serviço de IA: %1.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>Não foi possível ler a resposta do serviço de IA: “%1” está faltando.</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>O serviço de IA não respondeu a tempo.</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>IA: %1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>A solicitação de IA falhou (HTTP %1).</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>Nenhuma chave de IA configurada. Adicione uma em Ajustes › IA.</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>O serviço de IA retornou uma resposta inesperada.</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>A IA retornou uma resposta vazia.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>Não foi possível ler sua chave de IA no chaveiro do sistema.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>Não foi possível ler sua chave de IA no chaveiro do sistema: %1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>A resposta da IA foi interrompida antes de terminar.</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>O serviço de IA interrompeu a resposta com um erro.</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Resumos, tarefas automáticas e prompts com modelos Claude.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>Resumos e tarefas automáticas com modelos GPT.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Resumos e tarefas automáticas com modelos Gemini.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Resumos e tarefas automáticas com modelos Grok.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Resumos e tarefas automáticas com modelos Mistral.</translation>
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
        <translation>Use suas próprias chaves de API. O Quimbly as usa para resumir notas e gerar tarefas. As chaves ficam guardadas com segurança no chaveiro do seu desktop e só saem do seu dispositivo para o provedor escolhido.</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>Provedor principal</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>Usado pelas ações de IA nas suas notas.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 tokens usados</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>Opções da chave de %1</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>O chaveiro não aceitou a chave. Ele está desbloqueado?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>O chaveiro não removeu a chave. Ele está desbloqueado?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>A versão %1 está disponível.</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>O Quimbly está atualizado.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>Verificadas automaticamente uma vez por dia.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Feito com</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>Transcrição e identificação de falantes no próprio dispositivo.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>O login ainda não está disponível. Suas notas ficam neste computador.</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como pendente</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>Opções da tarefa</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>Remover tarefa</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>Processando</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>Escolha um tema. “Sistema” acompanha a aparência do seu desktop e se atualiza automaticamente quando ela muda.</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>Idioma de toda a interface do app.</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>Não foi possível gravar o microfone.</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>Já é uma tarefa</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>Converter em tarefa</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>Chamada detectada</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>Gravar e transcrever esta conversa?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>Carrega na primeira gravação</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>Baixando… %1%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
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
        <translation>Só um arquivo deste computador pode ser usado como modelo de voz.</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 O modelo atual continua em uso.</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>O novo modelo será usado quando a gravação atual terminar.</translation>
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
        <translation>O Quimbly ouve seu microfone e, durante chamadas, o áudio do sistema. Gerencie as permissões necessárias e veja qual modelo de transcrição roda no dispositivo.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>Necessário para transcrever o que você diz em notas.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>Áudio do sistema</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>Necessário para gravar o áudio das chamadas.</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Idioma da transcrição</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>“Automático” detecta o idioma; escolha um para mais precisão.</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>Modelo de transcrição</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>Roda inteiramente no dispositivo.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Baixar de novo</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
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
        <translation>Usar modelo padrão</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>Escolha um modelo de voz</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>Modelos de voz (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>1 tarefa nas suas notas.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>%n tarefa nas suas notas.</numerusform>
            <numerusform>%n tarefas nas suas notas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>Acesso ao microfone bloqueado</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Não foi possível iniciar a gravação</translation>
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
        <translation>Não foi possível salvar suas alterações</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>Não foi possível ler uma nota</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>Gravação recuperada</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>Parte da gravação não pôde ser processada</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>O Quimbly precisa do microfone para transcrever. Ative-o nos ajustes do seu desktop › Privacidade › Microfone.</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>Usando o modelo de voz padrão</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>Esvaziar lixeira (%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>Suas notas ficam neste computador. Gerencie o que o Quimbly guarda.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>Salvas neste computador.</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>Na lixeira</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>Recuperáveis até você esvaziá-la.</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>Apague toda a sua biblioteca — todas as notas e tarefas. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>Apagar biblioteca</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>Apagar toda a sua biblioteca?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>Isso exclui para sempre todas as notas e tarefas. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>Apagar tudo</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>Renomear este falante</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>Não foi possível carregar os modelos de falantes (%1).</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>Não foi possível distinguir os falantes (%1).</translation>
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
        <translation>Não foi possível salvar %1: não é possível gravar na pasta. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>Não foi possível salvar %1: não há espaço suficiente no disco.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>Não foi possível salvar %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>Não foi possível criar o PDF desta nota.</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>Nenhum app de e-mail está configurado para abrir o rascunho.</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>Esta nota é longa demais para um rascunho de e-mail. Baixe-a em Markdown ou PDF e anexe o arquivo.</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>Não foi possível transcrever a gravação inteira (%1). A nota mantém a legenda ao vivo.</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 O diálogo não nomeia nenhum falante.</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>Abrir a nota %1</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>Insights</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>Com a sua chave de IA</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>Analisando suas notas…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Nada ainda</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>%n insight das suas notas</numerusform>
            <numerusform>%n insights das suas notas</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>Ativar insights de IA</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>Não foi possível analisar</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analisando…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>Nenhum insight ainda</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>Adicione uma chave de IA em Ajustes › IA e o Quimbly vai analisar suas notas em segundo plano — resumos, retornos esquecidos, tarefas paradas e notas relacionadas.</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>Grave algumas notas e o Quimbly vai destacar o que merece sua atenção.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>Gerar agora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>Tarefa parada</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>Notas relacionadas</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Resumo</translation>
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
        <translation>Sobre o Quimbly</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Sair do Quimbly</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Há uma nova versão do Quimbly</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>O Quimbly %1 está disponível.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>O Quimbly já está na versão mais recente.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Erro de atualização!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>O Quimbly transforma fala em notas organizadas.</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>Nenhum microfone disponível.</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>Verificando o modelo de voz…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Baixando o modelo de voz…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>O Quimbly baixa seu modelo de voz (%1) uma única vez e o mantém neste computador. A gravação começa assim que ele estiver pronto.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>O modelo de voz já está sendo baixado.</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>Não foi possível criar a pasta dos modelos de voz: %1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>Espaço em disco insuficiente para baixar o modelo de voz: são necessários %1 MB, há %2 MB livres.</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>Não foi possível salvar o modelo de voz: %1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>O download foi interrompido.</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>O download do modelo de voz foi cancelado.</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>Não foi possível retomar o download do modelo de voz. Tente de novo.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>Não foi possível baixar o modelo de voz: o servidor parou de responder. Tente de novo para retomar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>Não foi possível baixar o modelo de voz: %1. Tente de novo para retomar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>Não foi possível baixar o modelo de voz: %1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>O download do modelo de voz terminou antes da hora. Tente de novo para retomá-lo.</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>O modelo de voz baixado não confere com a soma de verificação publicada e foi removido. Tente de novo.</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>Não foi possível colocar o modelo de voz no lugar: %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>Nova nota</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>Ainda sem conteúdo</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Falante %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Falante</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>Perguntar à IA</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>Limpar conversa</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>Adicione uma chave de IA em Ajustes › IA para conversar sobre esta nota.</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>Pergunte qualquer coisa sobre esta nota…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Esta nota está na lixeira</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>Opções da lixeira</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Excluir para sempre</translation>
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
        <translation>Ações de IA</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>Resumir ou gerar tarefas com IA</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>Gerar tarefas</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>Encontrar eventos</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>Opções da nota</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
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
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>Rascunho de e-mail</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Copiar para o Slack</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Copiar para o Notion</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>Procurando datas…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Adicionar à agenda</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>Criar lembrete</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Destaques</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>Toque em + para virar uma tarefa</translation>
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
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>Copiar transcrição</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Mover esta nota para a lixeira?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Você pode restaurá-la depois pela lixeira.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Excluir esta nota para sempre?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>Remover esta tarefa?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>Esta tarefa será removida da nota.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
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
        <translation>Nota sem título</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 concluídas</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>Nenhum item de agenda encontrado.</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>A agenda ainda não está disponível neste sistema.</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>Os lembretes ainda não estão disponíveis neste sistema.</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Falante</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Falante %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>Copiado para o %1</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>Exportar e compartilhar ainda não estão disponíveis.</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>Adicione uma chave de IA em Ajustes › IA para usar isto.</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n tarefa</numerusform>
            <numerusform>%n tarefas</numerusform>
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
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Insights</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Excluir para sempre</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>Mover esta nota para a lixeira?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>Você pode restaurá-la depois pela lixeira.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>Excluir esta nota para sempre?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>Não é possível desfazer.</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>A lixeira está vazia</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Nenhuma nota ainda</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Tente outra busca.</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>As notas excluídas aparecem aqui.</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>Toque em Ouvir para criar a primeira.</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>Abrir o prompt no %1</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>Copiar o prompt e abrir no %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>Selecione uma nota</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>Comece a expandir seu cérebro</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>Escolha uma nota na barra lateral para ver os destaques e as tarefas.</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>Toque em Ouvir, fale o que quiser e o Quimbly transforma em nota. Quando uma chamada começa, ele avisa para você poder gravá-la.</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>Começar a ouvir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>Transcrevendo e identificando quem falou. Em chamadas longas, isso leva um momento.</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Chave de API do %1</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Remover chave</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>Obter uma chave</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>Não foi possível iniciar o loop de eventos do servidor de som.</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>Não foi possível conectar ao servidor de som.</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>O servidor de som não respondeu a tempo (%1 s).</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>A fonte de áudio foi removida.</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>Não foi possível inicializar o armazenamento de notas: %1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>Começar a ouvir</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Parar e salvar</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>Preparando o modelo…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>Preparando o mecanismo de transcrição. Só leva um momento na primeira vez.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>Cancelar gravação</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>Parar e salvar</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Parar e salvar</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>Gravando chamada</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ouvindo</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>Áudio da chamada</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>Aguardando fala…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1% transcrito</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>A gravação não pode ser salva no disco durante a captura (%1). Ela continua na memória: pare-a antes de sair, ou ela será perdida.</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>Gravação de %1 recuperada</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>Uma gravação de uma sessão anterior não pode ser lida. Os arquivos ficam em %1.</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>Não foi possível recuperar uma gravação de %1. O áudio fica em %2.</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>uma leitura além do fim da gravação</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>o arquivo está menor do que era</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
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
        <translation>Som</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Fechar ajustes</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>Ouvir %1</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>Toque de vidro</translation>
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
        <translation>Ronronar</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>Um toque agudo e brilhante</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>Um pop pequeno, redondo e grave</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>Um toque metálico leve</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>Um ping único e limpo</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>Um ronronar suave e grave</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>Um ping grave de submarino</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>Toca um som curto assim que uma nota chega à sua biblioteca.</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>Tocar som ao salvar</translation>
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
        <translation>Não foi possível carregar o modelo de voz.</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>Não foi possível ler o arquivo do modelo de voz.</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>O arquivo do modelo de voz está danificado ou incompleto (%1).</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>O arquivo não é um modelo de voz no formato esperado.</translation>
    </message>
    <message>
        <source>header</source>
        <translation>cabeçalho</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>valores de cabeçalho fora do intervalo</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>O modelo de voz usa um formato de pesos que este app não consegue executar (tipo %1).</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>Este modelo de voz tem um formato que este app não consegue executar (%1).</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>um vocabulário de %1 tokens; são necessários pelo menos %2</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>um contexto de texto de %1 tokens; são necessários pelo menos %2</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>linhas quantizadas de %1 valores que não preenchem blocos de %2</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>filtros mel</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>vocabulário</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>vocabulário sem token de espaço</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>um vocabulário multilíngue de %1 tokens com mais idiomas do que os conhecidos</translation>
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
        <translation>o tensor %1 tem formato ou tipo errado</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>o tensor %1 está truncado</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%1 de %2 tensores presentes</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>O arquivo do modelo de voz não foi encontrado: %1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>Não foi possível ler o arquivo do modelo de voz: %1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>O arquivo do modelo de voz está vazio: %1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>O arquivo do modelo de voz tem o tamanho errado (%1 bytes, esperado %2). Baixe-o de novo.</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>O arquivo do modelo de voz não confere com a soma de verificação publicada. Baixe-o de novo.</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>É preciso permissão para gravar o áudio do sistema e capturar o áudio da chamada.</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>O áudio da chamada parou (%1). O que foi gravado até então é mantido.</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>Não foi possível reler a gravação do disco (%1). Ela é mantida e será transcrita na próxima inicialização.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>Não foi possível carregar o modelo de voz.</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>O modelo de voz escolhido não pode mais ser usado, então o Quimbly usa o modelo padrão. %1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>Não foi possível salvar suas alterações (%1). Elas são mantidas e salvas com a próxima alteração.</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>Não foi possível ler a transcrição de “%1” (%2). Ela continua na biblioteca como está.</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>Nenhuma saída de áudio disponível para capturar o áudio do sistema.</translation>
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
        <translation>Limpar busca</translation>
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
        <translation>Começar a ouvir</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Abrir o Quimbly</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Sair do Quimbly</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 tarefa pendente</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n tarefa pendente</numerusform>
            <numerusform>%n tarefas pendentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>Não foi possível buscar atualizações: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Não foi possível ler o feed de atualizações: %1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>Nível de entrada</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>O carregamento do modelo de voz foi cancelado.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>Não foi possível carregar o modelo de voz: %1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>O reconhecimento de voz foi cancelado.</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>O reconhecimento de voz falhou (erro %1).</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>Não foi possível reler a gravação (%1).</translation>
    </message>
</context>
</TS>
