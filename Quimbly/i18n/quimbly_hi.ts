<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AIDecodingError</name>
    <message>
        <source>The AI service&apos;s answer could not be read: it is not a JSON object.</source>
        <translation>AI सेवा का जवाब पढ़ा नहीं जा सका: यह JSON ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is not %2.</source>
        <translation>AI सेवा का जवाब पढ़ा नहीं जा सका: “%1” %2 प्रकार का नहीं है।</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: %1.</source>
        <translation>AI सेवा का जवाब पढ़ा नहीं जा सका: %1।</translation>
    </message>
    <message>
        <source>The AI service&apos;s answer could not be read: &quot;%1&quot; is missing.</source>
        <translation>AI सेवा का जवाब पढ़ा नहीं जा सका: “%1” मौजूद नहीं है।</translation>
    </message>
</context>
<context>
    <name>AIError</name>
    <message>
        <source>The AI service didn&apos;t answer in time.</source>
        <translation>AI सेवा ने समय पर जवाब नहीं दिया।</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>AI: %1</translation>
    </message>
    <message>
        <source>AI request failed (HTTP %1).</source>
        <translation>AI अनुरोध विफल रहा (HTTP %1)।</translation>
    </message>
    <message>
        <source>No AI key configured. Add one in Settings › AI.</source>
        <translation>कोई AI कुंजी सेट नहीं है। सेटिंग › AI में एक जोड़ें।</translation>
    </message>
    <message>
        <source>The AI service returned an unexpected response.</source>
        <translation>AI सेवा ने अनपेक्षित जवाब दिया।</translation>
    </message>
    <message>
        <source>The AI returned an empty answer.</source>
        <translation>AI ने खाली जवाब दिया।</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring.</source>
        <translation>सिस्टम कीरिंग से आपकी AI कुंजी पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your AI key from the system keyring: %1</source>
        <translation>सिस्टम कीरिंग से आपकी AI कुंजी पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The AI&apos;s answer was cut off before it was complete.</source>
        <translation>AI का जवाब पूरा होने से पहले ही कट गया।</translation>
    </message>
    <message>
        <source>The AI service stopped the answer with an error.</source>
        <translation>AI सेवा ने त्रुटि के कारण जवाब रोक दिया।</translation>
    </message>
</context>
<context>
    <name>AIProvider</name>
    <message>
        <source>Summaries, auto-tasks and prompts using Claude models.</source>
        <translation>Claude मॉडल से सारांश, अपने-आप बनने वाले कार्य और प्रॉम्प्ट।</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using GPT models.</source>
        <translation>GPT मॉडल से सारांश और अपने-आप बनने वाले कार्य।</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Gemini models.</source>
        <translation>Gemini मॉडल से सारांश और अपने-आप बनने वाले कार्य।</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Grok models.</source>
        <translation>Grok मॉडल से सारांश और अपने-आप बनने वाले कार्य।</translation>
    </message>
    <message>
        <source>Summaries and auto-tasks using Mistral models.</source>
        <translation>Mistral मॉडल से सारांश और अपने-आप बनने वाले कार्य।</translation>
    </message>
</context>
<context>
    <name>AISettings</name>
    <message>
        <source>AI Usage</source>
        <translation>AI उपयोग</translation>
    </message>
    <message>
        <source>Bring your own API keys. Quimbly uses them to summarize notes and generate tasks. Keys are stored securely in your desktop&apos;s keyring and only leave your device to the provider you pick.</source>
        <translation>अपनी खुद की API कुंजियाँ इस्तेमाल करें। Quimbly इनसे नोट्स का सारांश बनाता है और कार्य तैयार करता है। कुंजियाँ आपके डेस्कटॉप की कीरिंग में सुरक्षित रहती हैं और आपके डिवाइस से सिर्फ़ आपके चुने प्रदाता तक ही जाती हैं।</translation>
    </message>
    <message>
        <source>Primary provider</source>
        <translation>मुख्य प्रदाता</translation>
    </message>
    <message>
        <source>Used by the AI actions on your notes.</source>
        <translation>आपके नोट्स पर AI कार्रवाइयों के लिए इस्तेमाल होता है।</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सहेजी गई</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>%1 tokens used</source>
        <translation>%1 टोकन इस्तेमाल हुए</translation>
    </message>
    <message>
        <source>%1 key options</source>
        <translation>%1 कुंजी के विकल्प</translation>
    </message>
    <message>
        <source>The keyring did not accept the key. Is it unlocked?</source>
        <translation>कीरिंग ने कुंजी स्वीकार नहीं की। क्या वह अनलॉक है?</translation>
    </message>
    <message>
        <source>The keyring did not remove the key. Is it unlocked?</source>
        <translation>कीरिंग ने कुंजी नहीं हटाई। क्या वह अनलॉक है?</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Version %1 is available.</source>
        <translation>संस्करण %1 उपलब्ध है।</translation>
    </message>
    <message>
        <source>Quimbly is up to date.</source>
        <translation>Quimbly अप-टू-डेट है।</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Checked automatically once a day.</source>
        <translation>दिन में एक बार अपने-आप जाँचा जाता है।</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट देखें…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>इनसे बनाया गया</translation>
    </message>
    <message>
        <source>On-device transcription and speaker diarization.</source>
        <translation>डिवाइस पर ही ट्रांसक्रिप्शन और वक्ता पहचान।</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Sign-in is not available yet. Your notes stay on this computer.</source>
        <translation>साइन-इन अभी उपलब्ध नहीं है। आपके नोट्स इसी कंप्यूटर पर रहते हैं।</translation>
    </message>
</context>
<context>
    <name>ActionRow</name>
    <message>
        <source>Mark as not done</source>
        <translation>अधूरा चिह्नित करें</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>पूरा चिह्नित करें</translation>
    </message>
    <message>
        <source>Task options</source>
        <translation>कार्य विकल्प</translation>
    </message>
    <message>
        <source>Remove task</source>
        <translation>कार्य हटाएँ</translation>
    </message>
</context>
<context>
    <name>ActivitySpinner</name>
    <message>
        <source>Working</source>
        <translation>काम जारी है</translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
</context>
<context>
    <name>AppearanceMenuButton</name>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Pick a theme. &quot;System&quot; follows your desktop&apos;s appearance and updates automatically when it changes.</source>
        <translation>थीम चुनें। “सिस्टम” आपके डेस्कटॉप के रूप-रंग के अनुसार चलता है और उसके बदलने पर अपने-आप बदल जाता है।</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Language used across the app&apos;s interface.</source>
        <translation>पूरे ऐप इंटरफ़ेस में इस्तेमाल होने वाली भाषा।</translation>
    </message>
</context>
<context>
    <name>AudioAccess</name>
    <message>
        <source>The microphone could not be recorded.</source>
        <translation>माइक्रोफ़ोन से रिकॉर्ड नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>BulletRow</name>
    <message>
        <source>Already a task</source>
        <translation>पहले से कार्य है</translation>
    </message>
    <message>
        <source>Convert to task</source>
        <translation>कार्य में बदलें</translation>
    </message>
</context>
<context>
    <name>CallPromptBanner</name>
    <message>
        <source>Call detected</source>
        <translation>कॉल का पता चला</translation>
    </message>
    <message>
        <source>Record and transcribe this conversation?</source>
        <translation>इस बातचीत को रिकॉर्ड और ट्रांसक्राइब करें?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
</context>
<context>
    <name>CaptureSettings</name>
    <message>
        <source>Loads when you first record</source>
        <translation>पहली रिकॉर्डिंग पर लोड होगा</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <translation>डाउनलोड हो रहा है… %1%</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsModel</name>
    <message>
        <source>Only a file on this computer can be used as the speech model.</source>
        <translation>केवल इस कंप्यूटर पर मौजूद फ़ाइल को ही स्पीच मॉडल के रूप में इस्तेमाल किया जा सकता है।</translation>
    </message>
    <message>
        <source>%1 The current model stays in use.</source>
        <translation>%1 मौजूदा मॉडल ही इस्तेमाल होता रहेगा।</translation>
    </message>
    <message>
        <source>The new model is used once the current recording ends.</source>
        <translation>मौजूदा रिकॉर्डिंग खत्म होने के बाद नया मॉडल इस्तेमाल होगा।</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsPage</name>
    <message>
        <source>Capture</source>
        <translation>कैप्चर</translation>
    </message>
    <message>
        <source>Quimbly listens to your microphone and, during calls, the system audio. Manage the permissions it needs and see which transcription model runs on-device.</source>
        <translation>Quimbly आपका माइक्रोफ़ोन और कॉल के दौरान सिस्टम ऑडियो सुनता है। ज़रूरी अनुमतियाँ प्रबंधित करें और देखें कि डिवाइस पर कौन-सा ट्रांसक्रिप्शन मॉडल चलता है।</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>माइक्रोफ़ोन</translation>
    </message>
    <message>
        <source>Needed to transcribe what you say into notes.</source>
        <translation>आपकी कही बात को नोट्स में ट्रांसक्राइब करने के लिए ज़रूरी।</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>अनुमति है</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>चालू करें</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>सेटिंग खोलें</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>सिस्टम ऑडियो</translation>
    </message>
    <message>
        <source>Needed to record the audio of calls.</source>
        <translation>कॉल का ऑडियो रिकॉर्ड करने के लिए ज़रूरी।</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>ट्रांसक्रिप्शन की भाषा</translation>
    </message>
    <message>
        <source>&quot;Automatic&quot; detects the language; pick one for better accuracy.</source>
        <translation>“अपने-आप” भाषा पहचानता है; ज़्यादा सटीकता के लिए कोई भाषा चुनें।</translation>
    </message>
    <message>
        <source>Transcription model</source>
        <translation>ट्रांसक्रिप्शन मॉडल</translation>
    </message>
    <message>
        <source>Runs entirely on-device.</source>
        <translation>पूरी तरह डिवाइस पर चलता है।</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>फिर से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>डाउनलोड की प्रगति</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use Default Model</source>
        <translation>डिफ़ॉल्ट मॉडल इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>फ़ाइल चुनें…</translation>
    </message>
    <message>
        <source>Choose a Speech Model</source>
        <translation>स्पीच मॉडल चुनें</translation>
    </message>
    <message>
        <source>Speech models (*.bin)</source>
        <translation>स्पीच मॉडल (*.bin)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Tasks</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>1 task across your notes.</source>
        <translation>आपके नोट्स में 1 कार्य।</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks across your notes.</source>
        <translation>
            <numerusform>आपके नोट्स में %n कार्य।</numerusform>
            <numerusform>आपके नोट्स में %n कार्य।</numerusform>
        </translation>
    </message>
    <message>
        <source>Microphone access blocked</source>
        <translation>माइक्रोफ़ोन की पहुँच रोकी गई है</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>सेटिंग खोलें</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>रिकॉर्डिंग शुरू नहीं हो सकी</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>ContentViewModel</name>
    <message>
        <source>Couldn&apos;t save your changes</source>
        <translation>आपके बदलाव सहेजे नहीं जा सके</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a note</source>
        <translation>एक नोट पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>Recording recovered</source>
        <translation>रिकॉर्डिंग वापस मिल गई</translation>
    </message>
    <message>
        <source>Part of the recording couldn&apos;t be processed</source>
        <translation>रिकॉर्डिंग का कुछ हिस्सा प्रोसेस नहीं हो सका</translation>
    </message>
    <message>
        <source>Quimbly needs the microphone to transcribe. Enable it in your desktop&apos;s settings › Privacy › Microphone.</source>
        <translation>ट्रांसक्राइब करने के लिए Quimbly को माइक्रोफ़ोन चाहिए। इसे अपने डेस्कटॉप की सेटिंग › निजता › माइक्रोफ़ोन में चालू करें।</translation>
    </message>
    <message>
        <source>Using the default speech model</source>
        <translation>डिफ़ॉल्ट स्पीच मॉडल इस्तेमाल हो रहा है</translation>
    </message>
</context>
<context>
    <name>DataSettings</name>
    <message>
        <source>Empty Trash (%1)</source>
        <translation>ट्रैश खाली करें (%1)</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Data</source>
        <translation>डेटा</translation>
    </message>
    <message>
        <source>Your notes live on this computer. Manage what Quimbly keeps.</source>
        <translation>आपके नोट्स इसी कंप्यूटर पर रहते हैं। तय करें कि Quimbly क्या रखे।</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Saved on this computer.</source>
        <translation>इस कंप्यूटर पर सहेजे गए।</translation>
    </message>
    <message>
        <source>In Trash</source>
        <translation>ट्रैश में</translation>
    </message>
    <message>
        <source>Restorable until you empty it.</source>
        <translation>ट्रैश खाली करने तक वापस लाए जा सकते हैं।</translation>
    </message>
    <message>
        <source>Erase your entire library — every note and task. This cannot be undone.</source>
        <translation>अपनी पूरी लाइब्रेरी मिटाएँ — हर नोट और कार्य। यह पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Erase library</source>
        <translation>लाइब्रेरी मिटाएँ</translation>
    </message>
    <message>
        <source>Erase your entire library?</source>
        <translation>अपनी पूरी लाइब्रेरी मिटाएँ?</translation>
    </message>
    <message>
        <source>This permanently deletes every note and task. It can&apos;t be undone.</source>
        <translation>इससे हर नोट और कार्य हमेशा के लिए मिट जाएगा। यह पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Erase everything</source>
        <translation>सब कुछ मिटाएँ</translation>
    </message>
</context>
<context>
    <name>DialogueRow</name>
    <message>
        <source>Rename this speaker</source>
        <translation>इस वक्ता का नाम बदलें</translation>
    </message>
</context>
<context>
    <name>DiarizationService</name>
    <message>
        <source>The speaker models could not be loaded (%1).</source>
        <translation>वक्ता मॉडल लोड नहीं हो सके (%1)।</translation>
    </message>
    <message>
        <source>Telling the speakers apart failed (%1).</source>
        <translation>वक्ताओं को अलग-अलग पहचाना नहीं जा सका (%1)।</translation>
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
        <translation>%1 सहेजा नहीं जा सका: फ़ोल्डर में लिखा नहीं जा सकता। कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: there isn&apos;t enough space on the disk.</source>
        <translation>%1 सहेजा नहीं जा सका: डिस्क पर पर्याप्त जगह नहीं है।</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>%1 सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the PDF of this note.</source>
        <translation>इस नोट की PDF नहीं बन सकी।</translation>
    </message>
    <message>
        <source>No e-mail application is set up to open the draft.</source>
        <translation>ड्राफ़्ट खोलने के लिए कोई ईमेल ऐप सेट नहीं है।</translation>
    </message>
    <message>
        <source>This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file instead.</source>
        <translation>यह नोट ईमेल ड्राफ़्ट के लिए बहुत लंबा है। इसे Markdown या PDF के रूप में डाउनलोड करें और फ़ाइल अटैच करें।</translation>
    </message>
</context>
<context>
    <name>FinalPass</name>
    <message>
        <source>The recording could not be transcribed in full (%1). The note keeps the live caption.</source>
        <translation>रिकॉर्डिंग पूरी तरह ट्रांसक्राइब नहीं हो सकी (%1)। नोट में लाइव कैप्शन बने रहेंगे।</translation>
    </message>
    <message>
        <source>%1 The dialogue names no speakers.</source>
        <translation>%1 संवाद में किसी वक्ता का नाम नहीं है।</translation>
    </message>
</context>
<context>
    <name>InsightCard</name>
    <message>
        <source>Open note %1</source>
        <translation>नोट %1 खोलें</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <source>Insights</source>
        <translation>इनसाइट्स</translation>
    </message>
</context>
<context>
    <name>InsightsViewModel</name>
    <message>
        <source>Powered by your AI key</source>
        <translation>आपकी AI कुंजी से संचालित</translation>
    </message>
    <message>
        <source>Looking across your notes…</source>
        <translation>आपके नोट्स देखे जा रहे हैं…</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>अभी कुछ नहीं</translation>
    </message>
    <message numerus="yes">
        <source>%n insights from your notes</source>
        <translation>
            <numerusform>आपके नोट्स से %n इनसाइट</numerusform>
            <numerusform>आपके नोट्स से %n इनसाइट्स</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on AI insights</source>
        <translation>AI इनसाइट्स चालू करें</translation>
    </message>
    <message>
        <source>Couldn&apos;t analyze</source>
        <translation>विश्लेषण नहीं हो सका</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>विश्लेषण हो रहा है…</translation>
    </message>
    <message>
        <source>No insights yet</source>
        <translation>अभी कोई इनसाइट नहीं</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI and Quimbly will analyze your notes in the background — digests, forgotten follow-ups, stalled tasks and related notes.</source>
        <translation>सेटिंग › AI में एक AI कुंजी जोड़ें और Quimbly बैकग्राउंड में आपके नोट्स का विश्लेषण करेगा — सारांश, भूले हुए फ़ॉलो-अप, अटके काम और संबंधित नोट्स।</translation>
    </message>
    <message>
        <source>Record a few notes and Quimbly will surface what deserves your attention.</source>
        <translation>कुछ नोट्स रिकॉर्ड करें और Quimbly वह सामने लाएगा जिस पर आपका ध्यान देना ज़रूरी है।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Generate now</source>
        <translation>अभी बनाएं</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>फ़ॉलो-अप</translation>
    </message>
    <message>
        <source>Stalled task</source>
        <translation>अटका हुआ काम</translation>
    </message>
    <message>
        <source>Related notes</source>
        <translation>संबंधित नोट्स</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>सारांश</translation>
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
        <translation>Quimbly के बारे में</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट देखें…</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly बंद करें</translation>
    </message>
    <message>
        <source>A new version of Quimbly is available</source>
        <translation>Quimbly का नया संस्करण उपलब्ध है</translation>
    </message>
    <message>
        <source>Quimbly %1 is available.</source>
        <translation>Quimbly %1 उपलब्ध है।</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>आप अप-टू-डेट हैं!</translation>
    </message>
    <message>
        <source>Quimbly is currently the newest version available.</source>
        <translation>Quimbly फ़िलहाल सबसे नया उपलब्ध संस्करण है।</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>अपडेट त्रुटि!</translation>
    </message>
    <message>
        <source>Quimbly turns speech into organised notes.</source>
        <translation>Quimbly बोली को व्यवस्थित नोट्स में बदलता है।</translation>
    </message>
</context>
<context>
    <name>MicrophoneCapture</name>
    <message>
        <source>No microphone is available.</source>
        <translation>कोई माइक्रोफ़ोन उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>ModelDownloadModel</name>
    <message>
        <source>Checking the speech model…</source>
        <translation>स्पीच मॉडल जाँचा जा रहा है…</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>स्पीच मॉडल डाउनलोड हो रहा है…</translation>
    </message>
    <message>
        <source>Quimbly downloads its speech model (%1) once and keeps it on this computer. Recording starts as soon as it is ready.</source>
        <translation>Quimbly अपना स्पीच मॉडल (%1) एक बार डाउनलोड करके इसी कंप्यूटर पर रखता है। तैयार होते ही रिकॉर्डिंग शुरू हो जाएगी।</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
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
        <translation>स्पीच मॉडल पहले से डाउनलोड हो रहा है।</translation>
    </message>
    <message>
        <source>The folder for speech models could not be created: %1</source>
        <translation>स्पीच मॉडल का फ़ोल्डर नहीं बन सका: %1</translation>
    </message>
    <message>
        <source>Not enough free disk space to download the speech model: %1 MB needed, %2 MB free.</source>
        <translation>स्पीच मॉडल डाउनलोड करने के लिए डिस्क पर पर्याप्त जगह नहीं है: %1 MB चाहिए, %2 MB खाली है।</translation>
    </message>
    <message>
        <source>The speech model could not be saved: %1</source>
        <translation>स्पीच मॉडल सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>डाउनलोड रोक दिया गया।</translation>
    </message>
    <message>
        <source>The download of the speech model was cancelled.</source>
        <translation>स्पीच मॉडल का डाउनलोड रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>The download of the speech model could not be resumed. Try again.</source>
        <translation>स्पीच मॉडल का डाउनलोड फिर से शुरू नहीं हो सका। दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: the model host stopped answering. Try again to resume.</source>
        <translation>स्पीच मॉडल डाउनलोड नहीं हो सका: मॉडल सर्वर ने जवाब देना बंद कर दिया। आगे बढ़ाने के लिए दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1. Try again to resume.</source>
        <translation>स्पीच मॉडल डाउनलोड नहीं हो सका: %1। आगे बढ़ाने के लिए दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded: %1</source>
        <translation>स्पीच मॉडल डाउनलोड नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>The download of the speech model ended early. Try again to resume it.</source>
        <translation>स्पीच मॉडल का डाउनलोड बीच में ही रुक गया। आगे बढ़ाने के लिए दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>The downloaded speech model does not match its published checksum and was removed. Try again.</source>
        <translation>डाउनलोड किया गया स्पीच मॉडल प्रकाशित चेकसम से मेल नहीं खाता, इसलिए हटा दिया गया। दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>The speech model could not be moved into place: %1</source>
        <translation>स्पीच मॉडल को उसकी जगह पर नहीं ले जाया जा सका: %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>New note</source>
        <translation>नया नोट</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>अभी कोई सामग्री नहीं</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>वक्ता %1</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>वक्ता</translation>
    </message>
</context>
<context>
    <name>NoteChatView</name>
    <message>
        <source>Ask AI</source>
        <translation>AI से पूछें</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>चैट साफ़ करें</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to chat about this note.</source>
        <translation>इस नोट के बारे में चैट करने के लिए सेटिंग › AI में AI कुंजी जोड़ें।</translation>
    </message>
    <message>
        <source>Ask anything about this note…</source>
        <translation>इस नोट के बारे में कुछ भी पूछें…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>NoteDetailView</name>
    <message>
        <source>This note is in Trash</source>
        <translation>यह नोट ट्रैश में है</translation>
    </message>
    <message>
        <source>Trash options</source>
        <translation>ट्रैश विकल्प</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>हमेशा के लिए मिटाएँ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>AI actions</source>
        <translation>AI कार्रवाइयाँ</translation>
    </message>
    <message>
        <source>Summarize or generate tasks with AI</source>
        <translation>AI से सारांश बनाएँ या कार्य तैयार करें</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>सारांश बनाएँ</translation>
    </message>
    <message>
        <source>Generate tasks</source>
        <translation>कार्य बनाएँ</translation>
    </message>
    <message>
        <source>Find calendar events</source>
        <translation>कैलेंडर इवेंट खोजें</translation>
    </message>
    <message>
        <source>Note options</source>
        <translation>नोट विकल्प</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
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
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Draft email</source>
        <translation>ईमेल ड्राफ़्ट</translation>
    </message>
    <message>
        <source>Copy for Slack</source>
        <translation>Slack के लिए कॉपी करें</translation>
    </message>
    <message>
        <source>Copy for Notion</source>
        <translation>Notion के लिए कॉपी करें</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ट्रैश में डालें</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>सोच रहा है…</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Looking for dates…</source>
        <translation>तारीखें खोजी जा रही हैं…</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>कैलेंडर में जोड़ें</translation>
    </message>
    <message>
        <source>Add reminder</source>
        <translation>रिमाइंडर जोड़ें</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>मुख्य बातें</translation>
    </message>
    <message>
        <source>Tap + to turn into a task</source>
        <translation>कार्य बनाने के लिए + पर टैप करें</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>प्रॉम्प्ट</translation>
    </message>
    <message>
        <source>Copy prompt</source>
        <translation>प्रॉम्प्ट कॉपी करें</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>बातचीत</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>ट्रांसक्रिप्ट</translation>
    </message>
    <message>
        <source>Copy transcript</source>
        <translation>ट्रांसक्रिप्ट कॉपी करें</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>इस नोट को ट्रैश में डालें?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>आप इसे बाद में ट्रैश से वापस ला सकते हैं।</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>इस नोट को हमेशा के लिए मिटाएँ?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>यह पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Remove this task?</source>
        <translation>यह कार्य हटाएँ?</translation>
    </message>
    <message>
        <source>This task will be removed from the note.</source>
        <translation>यह कार्य नोट से हटा दिया जाएगा।</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Markdown के रूप में एक्सपोर्ट करें</translation>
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
        <translation>बिना शीर्षक का नोट</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%2 में से %1 पूरे</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>कोई तारीख नहीं</translation>
    </message>
    <message>
        <source>No calendar items found.</source>
        <translation>कोई कैलेंडर आइटम नहीं मिला।</translation>
    </message>
    <message>
        <source>Calendar isn&apos;t available on this system yet.</source>
        <translation>इस सिस्टम पर कैलेंडर अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Reminders aren&apos;t available on this system yet.</source>
        <translation>इस सिस्टम पर रिमाइंडर अभी उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>वक्ता</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>वक्ता %1</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>%1 के लिए कॉपी किया गया</translation>
    </message>
    <message>
        <source>Exports and sharing aren&apos;t available yet.</source>
        <translation>एक्सपोर्ट और शेयर करना अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Add an AI key in Settings › AI to use this.</source>
        <translation>इसका इस्तेमाल करने के लिए सेटिंग › AI में AI कुंजी जोड़ें।</translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n कार्य</numerusform>
            <numerusform>%n कार्य</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesSidebar</name>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ट्रैश</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>इनसाइट्स</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ट्रैश में डालें</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>हमेशा के लिए मिटाएँ</translation>
    </message>
    <message>
        <source>Move this note to Trash?</source>
        <translation>इस नोट को ट्रैश में डालें?</translation>
    </message>
    <message>
        <source>You can restore it later from Trash.</source>
        <translation>आप इसे बाद में ट्रैश से वापस ला सकते हैं।</translation>
    </message>
    <message>
        <source>Delete this note permanently?</source>
        <translation>इस नोट को हमेशा के लिए मिटाएँ?</translation>
    </message>
    <message>
        <source>This can&apos;t be undone.</source>
        <translation>यह पूर्ववत नहीं किया जा सकता।</translation>
    </message>
</context>
<context>
    <name>NotesSidebarModel</name>
    <message>
        <source>No matches</source>
        <translation>कोई मिलान नहीं</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>ट्रैश खाली है</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>अभी कोई नोट नहीं</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>कुछ और खोजकर देखें।</translation>
    </message>
    <message>
        <source>Deleted notes show up here.</source>
        <translation>मिटाए गए नोट यहाँ दिखते हैं।</translation>
    </message>
    <message>
        <source>Tap Listen to create your first one.</source>
        <translation>अपना पहला नोट बनाने के लिए सुनें पर टैप करें।</translation>
    </message>
</context>
<context>
    <name>OpenInAppButton</name>
    <message>
        <source>Open prompt in %1</source>
        <translation>प्रॉम्प्ट %1 में खोलें</translation>
    </message>
    <message>
        <source>Copy prompt and open in %1</source>
        <translation>प्रॉम्प्ट कॉपी करें और %1 में खोलें</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Select a note</source>
        <translation>कोई नोट चुनें</translation>
    </message>
    <message>
        <source>Start growing your brain</source>
        <translation>अपना दूसरा दिमाग़ बढ़ाएँ</translation>
    </message>
    <message>
        <source>Choose a note from the sidebar to see its highlights and tasks.</source>
        <translation>मुख्य बातें और कार्य देखने के लिए साइडबार से कोई नोट चुनें।</translation>
    </message>
    <message>
        <source>Tap Listen, say whatever you want, and Quimbly turns it into a note. When a call starts, it lets you know so you can record it.</source>
        <translation>सुनें पर टैप करें, जो चाहें बोलें, और Quimbly उसे नोट में बदल देगा। कॉल शुरू होने पर यह आपको बताता है ताकि आप उसे रिकॉर्ड कर सकें।</translation>
    </message>
    <message>
        <source>Start listening</source>
        <translation>सुनना शुरू करें</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>हाल के</translation>
    </message>
</context>
<context>
    <name>ProcessingOverlay</name>
    <message>
        <source>Finishing up…</source>
        <translation>पूरा किया जा रहा है…</translation>
    </message>
    <message>
        <source>Transcribing and identifying who spoke. This takes a moment for longer calls.</source>
        <translation>ट्रांसक्राइब किया जा रहा है और पहचाना जा रहा है कि किसने बोला। लंबी कॉल में थोड़ा समय लगता है।</translation>
    </message>
</context>
<context>
    <name>ProviderKeyRow</name>
    <message>
        <source>Primary</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सहेजी गई</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>%1 API कुंजी</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>कुंजी हटाएँ</translation>
    </message>
    <message>
        <source>Get a key</source>
        <translation>कुंजी पाएँ</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <source>The sound server&apos;s event loop could not start.</source>
        <translation>साउंड सर्वर का इवेंट लूप शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Could not create a sound server connection.</source>
        <translation>साउंड सर्वर से कनेक्शन नहीं बन सका।</translation>
    </message>
    <message>
        <source>The sound server did not answer in time (%1 s).</source>
        <translation>साउंड सर्वर ने समय पर जवाब नहीं दिया (%1 से.)।</translation>
    </message>
</context>
<context>
    <name>PulseRecordingStream</name>
    <message>
        <source>The audio source was removed.</source>
        <translation>ऑडियो स्रोत हटा दिया गया।</translation>
    </message>
</context>
<context>
    <name>QuimblyApp</name>
    <message>
        <source>Couldn&apos;t initialize the notes store: %1</source>
        <translation>नोट्स स्टोर शुरू नहीं हो सका: %1</translation>
    </message>
</context>
<context>
    <name>RecordingControl</name>
    <message>
        <source>Start listening</source>
        <translation>सुनना शुरू करें</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>सुनें</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>रोकें और सहेजें</translation>
    </message>
</context>
<context>
    <name>RecordingOverlay</name>
    <message>
        <source>Preparing model…</source>
        <translation>मॉडल तैयार हो रहा है…</translation>
    </message>
    <message>
        <source>Getting the transcription engine ready. This only takes a moment the first time.</source>
        <translation>ट्रांसक्रिप्शन इंजन तैयार हो रहा है। ऐसा सिर्फ़ पहली बार थोड़ा समय लेता है।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Cancel recording</source>
        <translation>रिकॉर्डिंग रद्द करें</translation>
    </message>
    <message>
        <source>Stop &amp; Save</source>
        <translation>रोकें और सहेजें</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>रोकें और सहेजें</translation>
    </message>
</context>
<context>
    <name>RecordingOverlayModel</name>
    <message>
        <source>Recording call</source>
        <translation>कॉल रिकॉर्ड हो रही है</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>सुन रहा है</translation>
    </message>
    <message>
        <source>Call audio</source>
        <translation>कॉल ऑडियो</translation>
    </message>
    <message>
        <source>Listening for speech…</source>
        <translation>बोली का इंतज़ार…</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>तैयार हो रहा है…</translation>
    </message>
    <message>
        <source>%1% transcribed</source>
        <translation>%1% ट्रांसक्राइब हुआ</translation>
    </message>
</context>
<context>
    <name>RecordingSpool</name>
    <message>
        <source>The recording can&apos;t be saved to disk as it runs (%1). It goes on in memory: stop it before you quit, or it is lost.</source>
        <translation>रिकॉर्डिंग चलते समय डिस्क पर सहेजी नहीं जा सकती (%1)। यह मेमोरी में जारी है: बंद करने से पहले इसे रोकें, नहीं तो यह खो जाएगी।</translation>
    </message>
</context>
<context>
    <name>RecordingViewModel</name>
    <message>
        <source>Recovered a recording from %1</source>
        <translation>%1 की रिकॉर्डिंग वापस मिल गई</translation>
    </message>
    <message>
        <source>A recording left from an earlier session can&apos;t be read. Its files are kept in %1.</source>
        <translation>पिछले सत्र की एक रिकॉर्डिंग पढ़ी नहीं जा सकती। उसकी फ़ाइलें %1 में रखी गई हैं।</translation>
    </message>
    <message>
        <source>A recording from %1 couldn&apos;t be recovered. Its audio is kept in %2.</source>
        <translation>%1 की एक रिकॉर्डिंग वापस नहीं लाई जा सकी। उसका ऑडियो %2 में रखा गया है।</translation>
    </message>
</context>
<context>
    <name>SampleSource</name>
    <message>
        <source>a read past the end of the recording</source>
        <translation>रिकॉर्डिंग के अंत से आगे पढ़ने की कोशिश</translation>
    </message>
    <message>
        <source>the file is shorter than it was</source>
        <translation>फ़ाइल पहले से छोटी हो गई है</translation>
    </message>
</context>
<context>
    <name>SettingsOverlay</name>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>कैप्चर</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>AI उपयोग</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>डेटा</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>सेटिंग बंद करें</translation>
    </message>
</context>
<context>
    <name>SoundOptionRow</name>
    <message>
        <source>Preview %1</source>
        <translation>%1 सुनें</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Glass tap</source>
        <translation>काँच की खनक</translation>
    </message>
    <message>
        <source>Soft pop</source>
        <translation>हल्का पॉप</translation>
    </message>
    <message>
        <source>Tink</source>
        <translation>टिंक</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>पिंग</translation>
    </message>
    <message>
        <source>Purr</source>
        <translation>घुरघुराहट</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>सोनार</translation>
    </message>
    <message>
        <source>A bright high tap</source>
        <translation>तेज़ और ऊँची थपक</translation>
    </message>
    <message>
        <source>A small rounded low pop</source>
        <translation>छोटा, गोल, धीमा पॉप</translation>
    </message>
    <message>
        <source>A light metallic tap</source>
        <translation>हल्की धातु जैसी थपक</translation>
    </message>
    <message>
        <source>A clean single ping</source>
        <translation>साफ़, एकल पिंग</translation>
    </message>
    <message>
        <source>A soft low purr</source>
        <translation>कोमल, धीमी घुरघुराहट</translation>
    </message>
    <message>
        <source>A deep submarine ping</source>
        <translation>पनडुब्बी जैसा गहरा पिंग</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>Play a short sound the moment a note lands in your library.</source>
        <translation>जैसे ही कोई नोट आपकी लाइब्रेरी में पहुँचे, एक छोटी ध्वनि बजाएँ।</translation>
    </message>
    <message>
        <source>Play a sound when saving</source>
        <translation>सहेजते समय ध्वनि बजाएँ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
</context>
<context>
    <name>SpeechModelManager</name>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>स्पीच मॉडल लोड नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>SpeechModelValidator</name>
    <message>
        <source>The speech model file could not be read.</source>
        <translation>स्पीच मॉडल फ़ाइल पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The speech model file is damaged or incomplete (%1).</source>
        <translation>स्पीच मॉडल फ़ाइल खराब या अधूरी है (%1)।</translation>
    </message>
    <message>
        <source>The file is not a speech model in the expected format.</source>
        <translation>यह फ़ाइल अपेक्षित फ़ॉर्मैट में स्पीच मॉडल नहीं है।</translation>
    </message>
    <message>
        <source>header</source>
        <translation>हेडर</translation>
    </message>
    <message>
        <source>header values out of range</source>
        <translation>हेडर के मान सीमा से बाहर</translation>
    </message>
    <message>
        <source>The speech model uses a weight format this app cannot run (type %1).</source>
        <translation>स्पीच मॉडल ऐसे वेट फ़ॉर्मैट का इस्तेमाल करता है जिसे यह ऐप नहीं चला सकता (प्रकार %1)।</translation>
    </message>
    <message>
        <source>This speech model has a shape this app cannot run (%1).</source>
        <translation>इस स्पीच मॉडल की संरचना ऐसी है जिसे यह ऐप नहीं चला सकता (%1)।</translation>
    </message>
    <message>
        <source>a vocabulary of %1 tokens; at least %2 are needed</source>
        <translation>%1 टोकन की शब्दावली; कम से कम %2 चाहिए</translation>
    </message>
    <message>
        <source>a text context of %1 tokens; at least %2 are needed</source>
        <translation>%1 टोकन का टेक्स्ट संदर्भ; कम से कम %2 चाहिए</translation>
    </message>
    <message>
        <source>quantised rows of %1 values that do not fill blocks of %2</source>
        <translation>%1 मानों की क्वांटाइज़्ड पंक्तियाँ, जो %2 के ब्लॉक नहीं भरतीं</translation>
    </message>
    <message>
        <source>mel filters</source>
        <translation>मेल फ़िल्टर</translation>
    </message>
    <message>
        <source>vocabulary</source>
        <translation>शब्दावली</translation>
    </message>
    <message>
        <source>vocabulary without a space token</source>
        <translation>स्पेस टोकन के बिना शब्दावली</translation>
    </message>
    <message>
        <source>a multilingual vocabulary of %1 tokens with more languages than are known</source>
        <translation>%1 टोकन की बहुभाषी शब्दावली, जिसमें ज्ञात से ज़्यादा भाषाएँ हैं</translation>
    </message>
    <message>
        <source>tensor record</source>
        <translation>टेंसर रिकॉर्ड</translation>
    </message>
    <message>
        <source>unexpected tensor %1</source>
        <translation>अनपेक्षित टेंसर %1</translation>
    </message>
    <message>
        <source>tensor %1 has the wrong shape or type</source>
        <translation>टेंसर %1 का आकार या प्रकार गलत है</translation>
    </message>
    <message>
        <source>tensor %1 is cut short</source>
        <translation>टेंसर %1 अधूरा कटा हुआ है</translation>
    </message>
    <message>
        <source>%1 of %2 tensors present</source>
        <translation>%2 में से %1 टेंसर मौजूद</translation>
    </message>
    <message>
        <source>The speech model file was not found: %1</source>
        <translation>स्पीच मॉडल फ़ाइल नहीं मिली: %1</translation>
    </message>
    <message>
        <source>The speech model file could not be read: %1</source>
        <translation>स्पीच मॉडल फ़ाइल पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The speech model file is empty: %1</source>
        <translation>स्पीच मॉडल फ़ाइल खाली है: %1</translation>
    </message>
    <message>
        <source>The speech model file has the wrong size (%1 bytes, expected %2). Download it again.</source>
        <translation>स्पीच मॉडल फ़ाइल का आकार गलत है (%1 बाइट, अपेक्षित %2)। इसे फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>The speech model file does not match its published checksum. Download it again.</source>
        <translation>स्पीच मॉडल फ़ाइल प्रकाशित चेकसम से मेल नहीं खाती। इसे फिर से डाउनलोड करें।</translation>
    </message>
</context>
<context>
    <name>SpeechTranscriber</name>
    <message>
        <source>Permission to record the system audio is required to capture the call audio.</source>
        <translation>कॉल का ऑडियो कैप्चर करने के लिए सिस्टम ऑडियो रिकॉर्ड करने की अनुमति ज़रूरी है।</translation>
    </message>
    <message>
        <source>The call audio stopped (%1). What was recorded until then is kept.</source>
        <translation>कॉल ऑडियो रुक गया (%1)। तब तक जो रिकॉर्ड हुआ, वह रखा गया है।</translation>
    </message>
    <message>
        <source>The recording couldn&apos;t be read back from disk (%1). It is kept and transcribed again at the next start.</source>
        <translation>रिकॉर्डिंग डिस्क से वापस पढ़ी नहीं जा सकी (%1)। इसे रखा गया है और अगली बार शुरू करने पर फिर से ट्रांसक्राइब किया जाएगा।</translation>
    </message>
    <message>
        <source>The speech model could not be loaded.</source>
        <translation>स्पीच मॉडल लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>The speech model you chose can&apos;t be used any more, so Quimbly uses its default model. %1</source>
        <translation>आपका चुना हुआ स्पीच मॉडल अब इस्तेमाल नहीं हो सकता, इसलिए Quimbly अपना डिफ़ॉल्ट मॉडल इस्तेमाल कर रहा है। %1</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Your changes couldn&apos;t be saved (%1). They are kept and saved with the next change.</source>
        <translation>आपके बदलाव सहेजे नहीं जा सके (%1)। उन्हें रखा गया है और अगले बदलाव के साथ सहेजा जाएगा।</translation>
    </message>
    <message>
        <source>The transcript of “%1” couldn&apos;t be read (%2). It stays in the library as stored.</source>
        <translation>“%1” का ट्रांसक्रिप्ट पढ़ा नहीं जा सका (%2)। यह लाइब्रेरी में वैसे ही रहेगा जैसे सहेजा गया था।</translation>
    </message>
</context>
<context>
    <name>SystemAudioRecorder</name>
    <message>
        <source>No output device available to capture system audio.</source>
        <translation>सिस्टम ऑडियो कैप्चर करने के लिए कोई आउटपुट डिवाइस उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>ToolbarSearchField</name>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Toggle sidebar</source>
        <translation>साइडबार दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
</context>
<context>
    <name>TranscriptionLanguage</name>
    <message>
        <source>Automatic</source>
        <translation>अपने-आप</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Start Listening</source>
        <translation>सुनना शुरू करें</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>Quimbly खोलें</translation>
    </message>
    <message>
        <source>Quit Quimbly</source>
        <translation>Quimbly बंद करें</translation>
    </message>
    <message>
        <source>1 pending task</source>
        <translation>1 बाकी कार्य</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>%n बाकी कार्य</numerusform>
            <numerusform>%n बाकी कार्य</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>Couldn&apos;t check for updates: %1</source>
        <translation>अपडेट की जाँच नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>अपडेट फ़ीड पढ़ी नहीं जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Input level</source>
        <translation>इनपुट स्तर</translation>
    </message>
</context>
<context>
    <name>WhisperEngine</name>
    <message>
        <source>Loading the speech model was cancelled.</source>
        <translation>स्पीच मॉडल लोड करना रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: %1</source>
        <translation>स्पीच मॉडल लोड नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Speech recognition was cancelled.</source>
        <translation>वाणी पहचान रद्द कर दी गई।</translation>
    </message>
    <message>
        <source>Speech recognition failed (error %1).</source>
        <translation>वाणी पहचान विफल रही (त्रुटि %1)।</translation>
    </message>
</context>
<context>
    <name>WindowedRecognition</name>
    <message>
        <source>The recording could not be read back (%1).</source>
        <translation>रिकॉर्डिंग वापस पढ़ी नहीं जा सकी (%1)।</translation>
    </message>
</context>
</TS>
