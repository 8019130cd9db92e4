pragma Singleton
import QtQml

// The captions that the menus share, one set per language.
QtObject {
    readonly property var en: ({
        code: "EN",
        guideTitle: "Aiyerweng & Phu Khao Thong",
        tagline: "An offline guide to two subdistricts in the far south of Thailand",
        ai: "Aiyerweng", aiPlace: "Betong district, Yala province",
        phu: "Phu Khao Thong", phuPlace: "Sukhirin district, Narathiwat province",
        language: "Language", chooseLanguage: "Choose a language",
        video: "Watch the video", videoTitle: "Aiyerweng and Phu Khao Thong in pictures",
        close: "Close", mainMenu: "Main menu", mainMenuIn: "Main menu in", alsoIn: "Also in",
        open: "Open", allTopics: "All topics", topics: "Topics", pictures: "Pictures",
        previous: "Previous picture", next: "Next picture",
        categories: ["Nature", "Culture", "Important events", "Activities", "Services",
                     "What to prepare"],
        categoryNotes: ["Forests, mountains and waterfalls", "Ways of life and places of worship",
                        "Festivals through the year", "Things to do outdoors",
                        "Getting there, staying and eating", "What to bring for each activity"]
    })
    readonly property var my: ({
        code: "My",
        guideTitle: "Aiyerweng & Phu Khao Thong",
        tagline: "Panduan luar talian ke dua subdaerah di hujung selatan Thailand",
        ai: "Aiyerweng", aiPlace: "Daerah Betong, wilayah Yala",
        phu: "Phu Khao Thong", phuPlace: "Daerah Sukhirin, wilayah Narathiwat",
        language: "Bahasa", chooseLanguage: "Pilih bahasa",
        video: "Tonton video", videoTitle: "Aiyerweng dan Phu Khao Thong dalam gambar",
        close: "Tutup", mainMenu: "Menu utama", mainMenuIn: "Menu utama dalam",
        alsoIn: "Juga dalam", open: "Buka", allTopics: "Semua topik", topics: "Topik",
        pictures: "Gambar", previous: "Gambar sebelumnya", next: "Gambar seterusnya",
        categories: ["Alam semula jadi", "Budaya", "Acara penting", "Aktiviti", "Perkhidmatan",
                     "Persediaan"],
        categoryNotes: ["Hutan, gunung dan air terjun", "Cara hidup dan rumah ibadat",
                        "Perayaan sepanjang tahun", "Aktiviti luar",
                        "Perjalanan, penginapan dan makanan", "Apa yang perlu dibawa"]
    })
    readonly property var th: ({
        code: "Th",
        guideTitle: "อัยเยอร์เวง และ ภูเขาทอง",
        tagline: "คู่มือท่องเที่ยวแบบออฟไลน์ สองตำบลชายแดนภาคใต้ของประเทศไทย",
        ai: "อัยเยอร์เวง", aiPlace: "อำเภอเบตง จังหวัดยะลา",
        phu: "ภูเขาทอง", phuPlace: "อำเภอสุคิริน จังหวัดนราธิวาส",
        language: "ภาษา", chooseLanguage: "เลือกภาษา",
        video: "ดูวิดีโอ", videoTitle: "อัยเยอร์เวงและภูเขาทองในภาพ",
        close: "ปิด", mainMenu: "เมนูหลัก", mainMenuIn: "เมนูหลักภาษา", alsoIn: "อ่านเป็นภาษา",
        open: "เปิด", allTopics: "หัวข้อทั้งหมด", topics: "หัวข้อ", pictures: "ภาพ",
        previous: "ภาพก่อนหน้า", next: "ภาพถัดไป",
        categories: ["ธรรมชาติ", "วัฒนธรรม", "เทศกาลและงานสำคัญ", "กิจกรรม", "บริการ",
                     "การเตรียมตัว"],
        categoryNotes: ["ป่า ภูเขา และน้ำตก", "วิถีชีวิตและศาสนสถาน", "งานประเพณีตลอดปี",
                        "กิจกรรมกลางแจ้ง", "การเดินทาง ที่พัก และอาหาร", "สิ่งที่ควรเตรียมไป"]
    })
    readonly property var languageNames: ["English", "Bahasa Melayu", "ไทย"]
}
