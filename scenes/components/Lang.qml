pragma Singleton
import QtQml

// The captions of the menus, the pages and their controls, one table a language.
QtObject {
    readonly property LangTable en: LangTable {
        index: 0
        code: "EN"
        speech: "en"
        name: "English"
        shortName: "English"
        listen: "Listen"
        listenName: "Listen to this topic"
        stopListening: "Stop"
        stopListeningName: "Stop reading aloud"
        speaking: "Reading aloud…"
        noVoice: "No English voice is installed on this device."
        voiceSetup: "A voice for reading aloud can be added in the device's text-to-speech settings."
        call: "Call %1"
        findOnMap: "Find on a map"
        findOnMapName: "Find %1 on a map"
        noDialer: "This device has no app for calls."
        noMaps: "This device has no maps app."
        copy: "Copy"
        copyText: "Copy %1"
        copied: "Copied"
        copyPlace: "Copy the place's name"
        backTo: "Back to %1"
        picture: "Picture"
        alsoInNames: ["Also in English", "Also in Malay", "Also in Thai"]
        mainMenuInNames: ["Main menu in English", "Main menu in Malay", "Main menu in Thai"]
        positionOf: "%1 of %2"
        guideTitle: "Aiyerweng & Phu Khao Thong"
        tagline: "An offline guide to two subdistricts in the far south of Thailand"
        ai: "Aiyerweng"
        aiPlace: "Betong district, Yala province"
        phu: "Phu Khao Thong"
        phuPlace: "Sukhirin district, Narathiwat province"
        language: "Language"
        chooseLanguage: "Choose a language"
        video: "Watch the video"
        videoTitle: "Aiyerweng and Phu Khao Thong in pictures"
        videoTitles: [
            VideoTitle { title: "Aiyerweng and Phu Khao Thong"
                         subtitle: "Two subdistricts of the far south" },
            VideoTitle { title: "Aiyerweng"; subtitle: "Betong district, Yala province" },
            VideoTitle { title: "Phu Khao Thong"
                         subtitle: "Sukhirin district, Narathiwat province" }
        ]
        close: "Close"
        play: "Play"
        pause: "Pause"
        replay: "Play again"
        filmPosition: "Position in the film"
        fullScreen: "Full screen"
        leaveFullScreen: "Leave full screen"
        hideTitles: "Hide titles"
        showTitles: "Show titles"
        resumeReading: "Resume"
        partBack: "Previous part"
        partOn: "Next part"
        partOf: "of"
        readOn: "Read on"
        readOnName: "Read on to the next topic"
        speed: "Speed"
        nextTopic: "Next topic"
        mainMenu: "Main menu"
        mainMenuIn: "Main menu in"
        allTopics: "All topics"
        results: "Results"
        topics: "Topics"
        pictures: "Pictures"
        previous: "Previous picture"
        next: "Next picture"
        categories: [
            "Nature",
            "Culture",
            "Important events",
            "Activities",
            "Services",
            "What to prepare"
        ]
        categoryNotes: [
            "Forests, mountains and waterfalls",
            "History and places of worship",
            "Festivals and local specialties",
            "Things to do outdoors",
            "Getting there, staying and eating",
            "What to bring for each activity"
        ]
        // The search and emergency panels.
        tools: ToolTable {
            search: "Search"
            searchTitle: "Search the guide"
            searchField: "Search"
            searchHint: "A place, an event, a word or a number"
            resultCount: "%1 topics found"
            oneResult: "1 topic found"
            noResults: "Nothing found for “%1”."
            browseAreas: "Try another word, or browse the two areas from the main menu."
            showingResultsFor: "Showing results for “%1”"
            foundIn: "Found in %1"
            clearSearch: "Clear the search"
            queryLimit: "A search holds at most %1 characters."
            emergency: "Emergency"
            emergencyTitle: "Emergency numbers"
            emergencyNote: "In an emergency, call one of these numbers."
            touristPolice: "Tourist Police (they speak English)"
            medical: "Medical emergency, ambulance"
            police: "Police"
            fire: "Fire"
            aiOffice: "Aiyerweng Subdistrict Administrative Organization"
            phuOffice: "Phu Khao Thong Subdistrict Administrative Organization"
            officesTitle: "Subdistrict offices"
        }
    }
    readonly property LangTable my: LangTable {
        index: 1
        code: "My"
        speech: "ms"
        name: "Bahasa Melayu"
        shortName: "Melayu"
        listen: "Dengar"
        listenName: "Dengar topik ini"
        stopListening: "Berhenti"
        stopListeningName: "Berhenti membaca"
        speaking: "Sedang dibaca…"
        noVoice: "Tiada suara bahasa Melayu yang dipasang pada peranti ini."
        voiceSetup: "Suara untuk bacaan boleh ditambah dalam tetapan teks ke pertuturan pada peranti."
        call: "Hubungi %1"
        findOnMap: "Cari di peta"
        findOnMapName: "Cari %1 di peta"
        noDialer: "Peranti ini tidak mempunyai aplikasi untuk membuat panggilan."
        noMaps: "Peranti ini tidak mempunyai aplikasi peta."
        copy: "Salin"
        copyText: "Salin %1"
        copied: "Disalin"
        copyPlace: "Salin nama tempat"
        backTo: "Kembali ke %1"
        picture: "Gambar"
        alsoInNames: [
            "Juga dalam bahasa Inggeris",
            "Juga dalam bahasa Melayu",
            "Juga dalam bahasa Thai"
        ]
        mainMenuInNames: [
            "Menu utama dalam bahasa Inggeris",
            "Menu utama dalam bahasa Melayu",
            "Menu utama dalam bahasa Thai"
        ]
        positionOf: "%1 daripada %2"
        guideTitle: "Aiyer Weng & Phu Khao Thong"
        tagline: "Panduan luar talian bagi dua subdaerah di hujung selatan Thailand"
        ai: "Aiyer Weng"
        aiPlace: "Daerah Betong, Wilayah Yala"
        phu: "Phu Khao Thong"
        phuPlace: "Daerah Sukhirin, Wilayah Narathiwat"
        language: "Bahasa"
        chooseLanguage: "Pilih bahasa"
        video: "Tonton video"
        videoTitle: "Aiyer Weng dan Phu Khao Thong dalam gambar"
        videoTitles: [
            VideoTitle { title: "Aiyer Weng dan Phu Khao Thong"
                         subtitle: "Dua subdaerah di hujung selatan" },
            VideoTitle { title: "Aiyer Weng"; subtitle: "Daerah Betong, Wilayah Yala" },
            VideoTitle { title: "Phu Khao Thong"; subtitle: "Daerah Sukhirin, Wilayah Narathiwat" }
        ]
        close: "Tutup"
        play: "Main"
        pause: "Jeda"
        replay: "Main semula"
        filmPosition: "Kedudukan dalam video"
        fullScreen: "Skrin penuh"
        leaveFullScreen: "Keluar dari skrin penuh"
        hideTitles: "Sembunyikan tajuk"
        showTitles: "Tunjukkan tajuk"
        resumeReading: "Sambung"
        partBack: "Bahagian sebelumnya"
        partOn: "Bahagian seterusnya"
        partOf: "daripada"
        readOn: "Baca terus"
        readOnName: "Terus membaca topik seterusnya"
        speed: "Kelajuan"
        nextTopic: "Topik seterusnya"
        mainMenu: "Menu utama"
        mainMenuIn: "Menu utama dalam"
        allTopics: "Semua topik"
        results: "Hasil carian"
        topics: "Topik"
        pictures: "Gambar"
        previous: "Gambar sebelumnya"
        next: "Gambar seterusnya"
        categories: [
            "Alam semula jadi",
            "Budaya",
            "Acara penting",
            "Aktiviti",
            "Perkhidmatan",
            "Persediaan"
        ]
        categoryNotes: [
            "Hutan, gunung dan air terjun",
            "Sejarah dan rumah ibadat",
            "Perayaan dan keistimewaan tempatan",
            "Aktiviti luar",
            "Perjalanan, penginapan dan makanan",
            "Apa yang perlu dibawa"
        ]
        // The search and emergency panels.
        tools: ToolTable {
            search: "Cari"
            searchTitle: "Cari dalam panduan"
            searchField: "Cari"
            searchHint: "Tempat, acara, perkataan atau nombor"
            resultCount: "%1 topik dijumpai"
            oneResult: "1 topik dijumpai"
            noResults: "Tiada hasil untuk “%1”."
            browseAreas: "Cuba perkataan lain, atau lihat kedua-dua kawasan dari menu utama."
            showingResultsFor: "Menunjukkan hasil untuk “%1”"
            foundIn: "Dijumpai dalam %1"
            clearSearch: "Kosongkan carian"
            queryLimit: "Carian memuatkan paling banyak %1 aksara."
            emergency: "Kecemasan"
            emergencyTitle: "Nombor kecemasan"
            emergencyNote: "Dalam kecemasan, hubungi salah satu nombor ini."
            touristPolice: "Polis Pelancong (boleh berbahasa Inggeris)"
            medical: "Kecemasan perubatan, ambulans"
            police: "Polis"
            fire: "Bomba"
            aiOffice: "Pusat Pentadbiran Subdaerah Aiyer Weng"
            phuOffice: "Pusat Pentadbiran Subdaerah Phu Khao Thong"
            officesTitle: "Pejabat subdaerah"
        }
    }
    readonly property LangTable th: LangTable {
        index: 2
        code: "Th"
        speech: "th"
        name: "ไทย"
        shortName: "ไทย"
        listen: "ฟังเสียงอ่าน"
        listenName: "ฟังเสียงอ่านหัวข้อนี้"
        stopListening: "หยุด"
        stopListeningName: "หยุดเสียงอ่าน"
        speaking: "กำลังอ่านออกเสียง…"
        noVoice: "อุปกรณ์นี้ไม่มีเสียงอ่านภาษาไทย"
        voiceSetup: "เพิ่มเสียงอ่านได้ในการตั้งค่าการอ่านออกเสียงข้อความของอุปกรณ์"
        call: "โทร %1"
        findOnMap: "ดูบนแผนที่"
        findOnMapName: "ดู%1บนแผนที่"
        noDialer: "อุปกรณ์นี้ไม่มีแอปสำหรับโทรออก"
        noMaps: "อุปกรณ์นี้ไม่มีแอปแผนที่"
        copy: "คัดลอก"
        copyText: "คัดลอก %1"
        copied: "คัดลอกแล้ว"
        copyPlace: "คัดลอกชื่อสถานที่"
        backTo: "กลับไปที่%1"
        picture: "ภาพ"
        alsoInNames: ["เปิดเป็นภาษาอังกฤษ", "เปิดเป็นภาษามลายู", "เปิดเป็นภาษาไทย"]
        mainMenuInNames: ["เมนูหลักภาษาอังกฤษ", "เมนูหลักภาษามลายู", "เมนูหลักภาษาไทย"]
        positionOf: "%1 จาก %2"
        guideTitle: "อัยเยอร์เวงและภูเขาทอง"
        tagline: "คู่มือท่องเที่ยวแบบออฟไลน์ของสองตำบลชายแดนภาคใต้ของประเทศไทย"
        ai: "อัยเยอร์เวง"
        aiPlace: "อำเภอเบตง จังหวัดยะลา"
        phu: "ภูเขาทอง"
        phuPlace: "อำเภอสุคิริน จังหวัดนราธิวาส"
        language: "ภาษา"
        chooseLanguage: "เลือกภาษา"
        video: "ดูวิดีโอ"
        videoTitle: "อัยเยอร์เวงและภูเขาทองในภาพ"
        videoTitles: [
            VideoTitle { title: "อัยเยอร์เวงและภูเขาทอง"; subtitle: "สองตำบลชายแดนภาคใต้" },
            VideoTitle { title: "อัยเยอร์เวง"; subtitle: "อำเภอเบตง จังหวัดยะลา" },
            VideoTitle { title: "ภูเขาทอง"; subtitle: "อำเภอสุคิริน จังหวัดนราธิวาส" }
        ]
        close: "ปิด"
        play: "เล่น"
        pause: "หยุดชั่วคราว"
        replay: "เล่นอีกครั้ง"
        filmPosition: "ตำแหน่งในวิดีโอ"
        fullScreen: "เต็มจอ"
        leaveFullScreen: "ออกจากเต็มจอ"
        hideTitles: "ซ่อนคำบรรยาย"
        showTitles: "แสดงคำบรรยาย"
        resumeReading: "อ่านต่อ"
        partBack: "ส่วนก่อนหน้า"
        partOn: "ส่วนถัดไป"
        partOf: "จาก"
        readOn: "อ่านต่อเนื่อง"
        readOnName: "อ่านหัวข้อถัดไปต่อ"
        speed: "ความเร็ว"
        nextTopic: "หัวข้อถัดไป"
        mainMenu: "เมนูหลัก"
        mainMenuIn: "เมนูหลักภาษา"
        allTopics: "หัวข้อทั้งหมด"
        results: "ผลการค้นหา"
        topics: "หัวข้อ"
        pictures: "ภาพ"
        previous: "ภาพก่อนหน้า"
        next: "ภาพถัดไป"
        categories: [
            "ธรรมชาติ",
            "วัฒนธรรม",
            "เทศกาลและงานสำคัญ",
            "กิจกรรม",
            "บริการ",
            "การเตรียมตัว"
        ]
        categoryNotes: [
            "ป่า ภูเขา และน้ำตก",
            "ประวัติศาสตร์และศาสนสถาน",
            "งานประเพณีและของดีท้องถิ่น",
            "กิจกรรมกลางแจ้ง",
            "การเดินทาง ที่พัก และอาหาร",
            "สิ่งที่ควรเตรียมไป"
        ]
        // The search and emergency panels.
        tools: ToolTable {
            search: "ค้นหา"
            searchTitle: "ค้นหาในคู่มือ"
            searchField: "ค้นหา"
            searchHint: "สถานที่ งาน คำ หรือเบอร์โทร"
            resultCount: "พบ %1 หัวข้อ"
            oneResult: "พบ 1 หัวข้อ"
            noResults: "ไม่พบผลการค้นหา “%1”"
            browseAreas: "ลองใช้คำอื่น หรือเลือกดูทั้งสองพื้นที่จากเมนูหลัก"
            showingResultsFor: "แสดงผลการค้นหา “%1”"
            foundIn: "พบใน %1"
            clearSearch: "ล้างคำค้นหา"
            queryLimit: "ค้นหาได้ไม่เกิน %1 ตัวอักษร"
            emergency: "เหตุฉุกเฉิน"
            emergencyTitle: "หมายเลขฉุกเฉิน"
            emergencyNote: "เมื่อเกิดเหตุฉุกเฉิน โทรหมายเลขเหล่านี้"
            touristPolice: "ตำรวจท่องเที่ยว (พูดภาษาอังกฤษได้)"
            medical: "เจ็บป่วยฉุกเฉิน รถพยาบาล"
            police: "ตำรวจ"
            fire: "ดับเพลิง"
            aiOffice: "องค์การบริหารส่วนตำบลอัยเยอร์เวง"
            phuOffice: "องค์การบริหารส่วนตำบลภูเขาทอง"
            officesTitle: "องค์การบริหารส่วนตำบล"
        }
    }

    // Every language, in the order of their indexes: the language panel's choices and
    // the area menus' other languages follow it.
    readonly property list<LangTable> all: [en, my, th]

    // The table of the language coded `code` ("EN", "My", "Th"); English for any other.
    function of(code: string): LangTable {
        for (let i = 0; i < all.length; ++i) {
            if (all[i].code === code) return all[i];
        }
        return en;
    }
}
