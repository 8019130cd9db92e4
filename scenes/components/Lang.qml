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
        call: "Call %1"
        findOnMap: "Find on a map"
        findOnMapName: "Find %1 on a map"
        noDialer: "This device has no app for calls."
        noMaps: "This device has no maps app."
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
        mainMenu: "Main menu"
        mainMenuIn: "Main menu in"
        allTopics: "All topics"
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
            "Ways of life and places of worship",
            "Festivals through the year",
            "Things to do outdoors",
            "Getting there, staying and eating",
            "What to bring for each activity"
        ]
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
        noVoice: "Tiada suara bahasa Melayu dipasang pada peranti ini."
        call: "Hubungi %1"
        findOnMap: "Cari di peta"
        findOnMapName: "Cari %1 di peta"
        noDialer: "Peranti ini tiada aplikasi untuk membuat panggilan."
        noMaps: "Peranti ini tiada aplikasi peta."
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
        guideTitle: "Aiyerweng & Phu Khao Thong"
        tagline: "Panduan luar talian ke dua subdaerah di hujung selatan Thailand"
        ai: "Aiyerweng"
        aiPlace: "Daerah Betong, wilayah Yala"
        phu: "Phu Khao Thong"
        phuPlace: "Daerah Sukhirin, wilayah Narathiwat"
        language: "Bahasa"
        chooseLanguage: "Pilih bahasa"
        video: "Tonton video"
        videoTitle: "Aiyerweng dan Phu Khao Thong dalam gambar"
        videoTitles: [
            VideoTitle { title: "Aiyerweng dan Phu Khao Thong"
                         subtitle: "Dua subdaerah di hujung selatan" },
            VideoTitle { title: "Aiyerweng"; subtitle: "Daerah Betong, wilayah Yala" },
            VideoTitle { title: "Phu Khao Thong"; subtitle: "Daerah Sukhirin, wilayah Narathiwat" }
        ]
        close: "Tutup"
        mainMenu: "Menu utama"
        mainMenuIn: "Menu utama dalam"
        allTopics: "Semua topik"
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
            "Cara hidup dan rumah ibadat",
            "Perayaan sepanjang tahun",
            "Aktiviti luar",
            "Perjalanan, penginapan dan makanan",
            "Apa yang perlu dibawa"
        ]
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
        call: "โทร %1"
        findOnMap: "ดูบนแผนที่"
        findOnMapName: "ดู%1บนแผนที่"
        noDialer: "อุปกรณ์นี้ไม่มีแอปสำหรับโทรออก"
        noMaps: "อุปกรณ์นี้ไม่มีแอปแผนที่"
        backTo: "กลับไปที่%1"
        picture: "ภาพ"
        alsoInNames: ["อ่านเป็นภาษาอังกฤษ", "อ่านเป็นภาษามลายู", "อ่านเป็นภาษาไทย"]
        mainMenuInNames: ["เมนูหลักภาษาอังกฤษ", "เมนูหลักภาษามลายู", "เมนูหลักภาษาไทย"]
        positionOf: "%1 จาก %2"
        guideTitle: "อัยเยอร์เวง และ ภูเขาทอง"
        tagline: "คู่มือท่องเที่ยวแบบออฟไลน์ สองตำบลชายแดนภาคใต้ของประเทศไทย"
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
        mainMenu: "เมนูหลัก"
        mainMenuIn: "เมนูหลักภาษา"
        allTopics: "หัวข้อทั้งหมด"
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
            "วิถีชีวิตและศาสนสถาน",
            "งานประเพณีตลอดปี",
            "กิจกรรมกลางแจ้ง",
            "การเดินทาง ที่พัก และอาหาร",
            "สิ่งที่ควรเตรียมไป"
        ]
    }
}
