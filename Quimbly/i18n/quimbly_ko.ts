<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>AI 서비스의 응답을 읽을 수 없어요: JSON 객체가 아니에요.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>AI 서비스의 응답을 읽을 수 없어요: “%1”이(가) %2 유형이 아니에요.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>AI 서비스의 응답을 읽을 수 없어요: %1.</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>AI 서비스의 응답을 읽을 수 없어요: “%1”이(가) 없어요.</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>AI 서비스가 제시간에 응답하지 않았어요.</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>AI: %1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>AI 요청 실패(HTTP %1).</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>AI 키가 설정되지 않았어요. 설정 › AI에서 추가하세요.</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>AI 서비스가 예상치 못한 응답을 보냈어요.</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>AI가 빈 응답을 보냈어요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>시스템 키링에서 AI 키를 읽을 수 없어요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>시스템 키링에서 AI 키를 읽을 수 없어요: %1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>AI의 응답이 완료되기 전에 끊겼어요.</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>AI 서비스가 오류로 응답을 중단했어요.</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Claude 모델로 요약, 자동 할 일, 프롬프트를 처리해요.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>GPT 모델로 요약과 자동 할 일을 처리해요.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Gemini 모델로 요약과 자동 할 일을 처리해요.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Grok 모델로 요약과 자동 할 일을 처리해요.</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Mistral 모델로 요약과 자동 할 일을 처리해요.</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>AI 사용</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>직접 가진 API 키를 사용하세요. Quimbly는 이 키로 노트를 요약하고 할 일을 만들어요. 키는 데스크톱 키링에 안전하게 보관되며, 선택한 제공업체로 보낼 때만 기기 밖으로 나가요.</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>기본 제공업체</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>노트의 AI 작업에 사용돼요.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>토큰 %1개 사용</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>%1 키 옵션</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>키링이 키를 받아들이지 않았어요. 잠금이 해제되어 있나요?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>키링에서 키를 삭제하지 못했어요. 잠금이 해제되어 있나요?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>버전 %1을(를) 사용할 수 있어요.</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly가 최신 버전이에요.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>하루에 한 번 자동으로 확인해요.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>사용 기술</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>기기에서 직접 받아쓰고 화자를 구분해요.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>아직 로그인할 수 없어요. 노트는 이 컴퓨터에 보관돼요.</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>미완료로 표시</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>할 일 옵션</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>할 일 삭제</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>처리 중</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>시스템 설정</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>화면 모드</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>화면 모드</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>테마를 선택하세요. ‘시스템 설정’은 데스크톱의 화면 모드를 따르며, 바뀌면 자동으로 업데이트돼요.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>앱 인터페이스 전체에 사용되는 언어예요.</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>마이크를 녹음할 수 없어요.</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>이미 할 일이에요</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>할 일로 변환</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>통화 감지됨</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>이 대화를 녹음하고 받아쓸까요?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>무시</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>처음 녹음할 때 불러와요</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>다운로드 중… %1%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>이 컴퓨터에 있는 파일만 음성 모델로 사용할 수 있어요.</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 현재 모델을 계속 사용해요.</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>현재 녹음이 끝나면 새 모델을 사용해요.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly는 마이크와, 통화 중에는 시스템 오디오를 들어요. 필요한 권한을 관리하고 기기에서 실행되는 받아쓰기 모델을 확인하세요.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>말한 내용을 노트로 받아쓰는 데 필요해요.</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>통화 오디오를 녹음하는 데 필요해요.</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>받아쓰기 언어</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>‘자동’은 언어를 감지해요. 정확도를 높이려면 언어를 선택하세요.</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>받아쓰기 모델</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>전부 기기에서 실행돼요.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>다운로드 진행률</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>기본 모델 사용</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>음성 모델 선택</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>음성 모델 (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>노트 전체에 할 일 1개가 있어요.</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>노트 전체에 할 일 %n개가 있어요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>마이크 접근 차단됨</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>녹음을 시작할 수 없어요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ContentViewModel</name>
    <message>
        <source>Couldn&apos;t save your changes</source>
        <translation>변경 사항을 저장할 수 없어요</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>노트를 읽을 수 없어요</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>녹음 복구됨</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>녹음의 일부를 처리할 수 없어요</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>Quimbly가 받아쓰려면 마이크가 필요해요. 데스크톱 설정 › 개인 정보 › 마이크에서 켜세요.</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>기본 음성 모델을 사용하고 있어요</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>휴지통 비우기(%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>노트는 이 컴퓨터에 보관돼요. Quimbly가 보관하는 항목을 관리하세요.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>이 컴퓨터에 저장됨.</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>비우기 전까지 복원할 수 있어요.</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>모든 노트와 할 일이 담긴 라이브러리 전체를 지워요. 되돌릴 수 없어요.</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>라이브러리 지우기</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>라이브러리 전체를 지울까요?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>모든 노트와 할 일이 영구적으로 삭제돼요. 되돌릴 수 없어요.</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>이 화자 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>화자 모델을 불러올 수 없어요(%1).</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>화자를 구분하지 못했어요(%1).</translation>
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
        <translation>%1을(를) 저장할 수 없어요: 폴더에 쓸 수 없어요. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>%1을(를) 저장할 수 없어요: 디스크 공간이 부족해요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>%1을(를) 저장할 수 없어요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>이 노트의 PDF를 만들 수 없어요.</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>초안을 열 이메일 앱이 설정되어 있지 않아요.</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>이 노트는 이메일 초안으로 만들기에 너무 길어요. Markdown이나 PDF로 다운로드해서 파일을 첨부하세요.</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>녹음을 끝까지 받아쓰지 못했어요(%1). 노트에는 실시간 자막이 남아 있어요.</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 대화에 화자가 표시되지 않았어요.</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>노트 %1 열기</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>인사이트</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>내 AI 키로 작동해요</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>노트를 살펴보는 중…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>아직 없어요</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>노트에서 찾은 인사이트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>AI 인사이트 켜기</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>분석할 수 없어요</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>분석 중…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>아직 인사이트가 없어요</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>설정 › AI에서 AI 키를 추가하면 Quimbly가 백그라운드에서 노트를 분석해요 — 요약, 잊힌 후속 조치, 멈춘 할 일, 관련 노트.</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>노트를 몇 개 녹음하면 Quimbly가 주목할 만한 내용을 찾아 드려요.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>지금 생성</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>후속 조치</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>멈춘 할 일</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>관련 노트</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>요약</translation>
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
        <translation>Quimbly 정보</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly 종료</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Quimbly 새 버전이 나왔어요</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1을(를) 사용할 수 있어요.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전이에요!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly가 현재 사용 가능한 최신 버전이에요.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>업데이트 오류!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly는 말을 정리된 노트로 바꿔 줘요.</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>사용할 수 있는 마이크가 없어요.</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>음성 모델 확인 중…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>음성 모델 다운로드 중…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly는 음성 모델(%1)을 한 번만 다운로드해서 이 컴퓨터에 보관해요. 준비되는 즉시 녹음이 시작돼요.</translation>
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
        <translation>%1MB</translation>
    </message>
</context>
<context>
    <name>ModelDownloader</name>
    <message>
        <source>A download of the speech model is already running.</source>
        <translation>음성 모델을 이미 다운로드하고 있어요.</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>음성 모델 폴더를 만들 수 없어요: %1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>음성 모델을 다운로드할 디스크 공간이 부족해요: %1MB 필요, %2MB 남음.</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>음성 모델을 저장할 수 없어요: %1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>다운로드가 중지되었어요.</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>음성 모델 다운로드가 취소되었어요.</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>음성 모델 다운로드를 이어서 할 수 없어요. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>음성 모델을 다운로드할 수 없어요: 모델 서버가 응답하지 않아요. 다시 시도하면 이어서 받아요.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>음성 모델을 다운로드할 수 없어요: %1. 다시 시도하면 이어서 받아요.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>음성 모델을 다운로드할 수 없어요: %1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>음성 모델 다운로드가 일찍 끝났어요. 다시 시도하면 이어서 받아요.</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>다운로드한 음성 모델이 공개된 체크섬과 일치하지 않아 삭제했어요. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>음성 모델을 제자리로 옮길 수 없어요: %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>새 노트</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>아직 내용 없음</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>화자 %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>화자</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>AI에게 묻기</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>채팅 지우기</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>이 노트에 대해 채팅하려면 설정 › AI에서 AI 키를 추가하세요.</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>이 노트에 대해 무엇이든 물어보세요…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>이 노트는 휴지통에 있어요</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>휴지통 옵션</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>AI 작업</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>AI로 요약하거나 할 일 만들기</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>할 일 만들기</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>캘린더 일정 찾기</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>노트 옵션</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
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
        <translation>공유</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>이메일 초안</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Slack용으로 복사</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Notion용으로 복사</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>생각 중…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>날짜 찾는 중…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>캘린더에 추가</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>알림 추가</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>+를 눌러 할 일로 만드세요</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>프롬프트 복사</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>대화</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>녹취록</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>녹취록 복사</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>이 노트를 휴지통으로 옮길까요?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>나중에 휴지통에서 복원할 수 있어요.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>이 노트를 영구 삭제할까요?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>되돌릴 수 없어요.</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>이 할 일을 삭제할까요?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>이 할 일이 노트에서 삭제돼요.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF로 내보내기</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Markdown으로 내보내기</translation>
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
        <translation>제목 없는 노트</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%2개 중 %1개 완료</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>날짜 없음</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>캘린더 항목을 찾지 못했어요.</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>이 시스템에서는 아직 캘린더를 사용할 수 없어요.</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>이 시스템에서는 아직 알림을 사용할 수 없어요.</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>화자</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>화자 %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>%1용으로 복사됨</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>내보내기와 공유는 아직 사용할 수 없어요.</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>이 기능을 사용하려면 설정 › AI에서 AI 키를 추가하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>할 일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>인사이트</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>이 노트를 휴지통으로 옮길까요?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>나중에 휴지통에서 복원할 수 있어요.</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>이 노트를 영구 삭제할까요?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>되돌릴 수 없어요.</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>일치하는 항목 없음</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>휴지통이 비어 있어요</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>아직 노트가 없어요</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>다른 검색어를 입력해 보세요.</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>삭제한 노트가 여기에 표시돼요.</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>듣기를 눌러 첫 노트를 만드세요.</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>%1에서 프롬프트 열기</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>프롬프트를 복사하고 %1에서 열기</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>노트 선택</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>두 번째 뇌를 키워 보세요</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>사이드바에서 노트를 선택하면 하이라이트와 할 일을 볼 수 있어요.</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>듣기를 누르고 하고 싶은 말을 하면 Quimbly가 노트로 만들어 줘요. 통화가 시작되면 알려 주니 녹음할 수 있어요.</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>듣기 시작</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>마무리하는 중…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>받아쓰고 누가 말했는지 구분하고 있어요. 통화가 길면 잠시 걸려요.</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>%1 API 키</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>키 삭제</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>키 발급받기</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>사운드 서버의 이벤트 루프를 시작할 수 없어요.</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>사운드 서버에 연결할 수 없어요.</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>사운드 서버가 제시간에 응답하지 않았어요(%1초).</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>오디오 소스가 제거되었어요.</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>노트 저장소를 초기화할 수 없어요: %1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>듣기 시작</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>듣기</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>중지하고 저장</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>모델 준비 중…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>받아쓰기 엔진을 준비하고 있어요. 처음에만 잠시 걸려요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>녹음 취소</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>중지 및 저장</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>중지하고 저장</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>통화 녹음 중</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>통화 오디오</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>음성을 기다리는 중…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>준비 중…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1% 받아씀</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>녹음 중에 디스크에 저장할 수 없어요(%1). 메모리에서 계속 녹음되니 종료하기 전에 중지하세요. 그렇지 않으면 사라져요.</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>%1의 녹음을 복구했어요</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>이전 세션에서 남은 녹음을 읽을 수 없어요. 파일은 %1에 보관돼요.</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>%1의 녹음을 복구하지 못했어요. 오디오는 %2에 보관돼요.</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>녹음의 끝을 넘어 읽으려 했어요</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>파일이 이전보다 짧아졌어요</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>화면 모드</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI 사용</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>설정 닫기</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>%1 미리 듣기</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>유리 두드림</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>부드러운 팝</translation>
    </message>
    <message>
        <source>Tink</source>
        <translation>팅</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>핑</translation>
    </message>
    <message>
        <source>Purr</source>
        <translation>가르랑</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>소나</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>밝고 높은 두드림 소리</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>작고 둥근 낮은 팝 소리</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>가벼운 금속성 두드림 소리</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>깔끔한 한 번의 핑</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>부드럽고 낮은 가르랑 소리</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>깊은 잠수함 핑</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>노트가 라이브러리에 저장되는 순간 짧은 소리를 재생해요.</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>저장할 때 소리 재생</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
</context>
<context>
    <name>SpeechModelManager</name>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>음성 모델을 불러올 수 없어요.</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>음성 모델 파일을 읽을 수 없어요.</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>음성 모델 파일이 손상되었거나 불완전해요(%1).</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>이 파일은 예상한 형식의 음성 모델이 아니에요.</translation>
    </message>
    <message>
        <source>header</source>
        <translation>헤더</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>범위를 벗어난 헤더 값</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>음성 모델이 이 앱에서 실행할 수 없는 가중치 형식을 사용해요(유형 %1).</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>이 음성 모델은 이 앱에서 실행할 수 없는 구조예요(%1).</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>토큰 %1개의 어휘, 최소 %2개 필요</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>토큰 %1개의 텍스트 컨텍스트, 최소 %2개 필요</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>값 %1개로 된 양자화 행이 %2개 단위 블록을 채우지 않음</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>멜 필터</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>어휘</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>공백 토큰이 없는 어휘</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>알려진 것보다 많은 언어를 담은 토큰 %1개의 다국어 어휘</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>텐서 레코드</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>예상치 못한 텐서 %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>텐서 %1의 형태 또는 유형이 잘못됨</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>텐서 %1이(가) 잘림</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>텐서 %2개 중 %1개 있음</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>음성 모델 파일을 찾을 수 없어요: %1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>음성 모델 파일을 읽을 수 없어요: %1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>음성 모델 파일이 비어 있어요: %1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>음성 모델 파일의 크기가 잘못되었어요(%1바이트, 예상 %2). 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>음성 모델 파일이 공개된 체크섬과 일치하지 않아요. 다시 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>통화 오디오를 녹음하려면 시스템 오디오 녹음 권한이 필요해요.</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>통화 오디오가 끊겼어요(%1). 그때까지 녹음된 내용은 보관돼요.</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>디스크에서 녹음을 다시 읽을 수 없어요(%1). 녹음은 보관되며 다음에 시작할 때 다시 받아써요.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>음성 모델을 불러올 수 없어요.</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>선택한 음성 모델을 더 이상 사용할 수 없어서 Quimbly가 기본 모델을 사용해요. %1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>변경 사항을 저장할 수 없어요(%1). 변경 사항은 보관되며 다음 변경 때 함께 저장돼요.</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>“%1”의 녹취록을 읽을 수 없어요(%2). 저장된 그대로 라이브러리에 남아 있어요.</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>시스템 오디오를 녹음할 출력 장치가 없어요.</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색어 지우기</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>사이드바 표시/숨기기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>듣기 시작</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Quimbly 열기</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly 종료</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>남은 할 일 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>남은 할 일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>업데이트를 확인할 수 없어요: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>업데이트 피드를 읽을 수 없어요: %1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>입력 레벨</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>음성 모델 불러오기가 취소되었어요.</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>음성 모델을 불러올 수 없어요: %1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>음성 인식이 취소되었어요.</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>음성 인식에 실패했어요(오류 %1).</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>녹음을 다시 읽을 수 없어요 (%1).</translation>
    </message>
</context>
</TS>
