pragma Singleton
import QtQml

// The search and emergency panels' captions, one table a language, by Lang's index.
QtObject {
    readonly property list<ToolTable> tables: [
        ToolTable {
            search: "Search"
            searchTitle: "Search the guide"
            searchField: "Search"
            searchHint: "A place, an event, a word or a number"
            resultCount: "%1 topics found"
            oneResult: "1 topic found"
            noResults: "Nothing found for “%1”."
            browseAreas: "Try another word, or browse the two areas from the main menu."
            emergency: "Emergency"
            emergencyTitle: "Emergency numbers"
            emergencyNote: "In an emergency, call one of these numbers."
            touristPolice: "Tourist Police (they speak English)"
            medical: "Medical emergency, ambulance"
            police: "Police"
            fire: "Fire"
            aiOffice: "Aiyerweng Subdistrict Administration Organization"
            phuOffice: "Phu Khao Thong Subdistrict Administrative Organization"
            officesTitle: "Subdistrict offices"
        },
        ToolTable {
            search: "Cari"
            searchTitle: "Cari dalam panduan"
            searchField: "Cari"
            searchHint: "Tempat, acara, perkataan atau nombor"
            resultCount: "%1 topik dijumpai"
            oneResult: "1 topik dijumpai"
            noResults: "Tiada hasil untuk “%1”."
            browseAreas: "Cuba perkataan lain, atau lihat kedua-dua kawasan dari menu utama."
            emergency: "Kecemasan"
            emergencyTitle: "Nombor kecemasan"
            emergencyNote: "Dalam kecemasan, hubungi salah satu nombor ini."
            touristPolice: "Polis Pelancong (boleh berbahasa Inggeris)"
            medical: "Kecemasan perubatan, ambulans"
            police: "Polis"
            fire: "Bomba"
            aiOffice: "Pentadbiran Subdaerah Aiyer Weng"
            phuOffice: "Pentadbiran Subdaerah Phu Khao Thong"
            officesTitle: "Pejabat subdaerah"
        },
        ToolTable {
            search: "ค้นหา"
            searchTitle: "ค้นหาในคู่มือ"
            searchField: "ค้นหา"
            searchHint: "สถานที่ งานประเพณี คำ หรือหมายเลขโทรศัพท์"
            resultCount: "พบ %1 หัวข้อ"
            oneResult: "พบ 1 หัวข้อ"
            noResults: "ไม่พบผลการค้นหา “%1”"
            browseAreas: "ลองใช้คำอื่น หรือเลือกดูทั้งสองพื้นที่จากเมนูหลัก"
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
    ]
}
