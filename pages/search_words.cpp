/*
 * Keeps two constant tables that turn what a traveller types into something the guide can find,
 * and hands each out as a read-only span. The first maps a word or phrase to the guide's own words
 * in the same language; the second lists, for an entry of the emergency panel, the words that lead
 * to it. Nothing is matched here: comparing the language and splitting the lists at '|' are left
 * to the caller. The tables are compile-time data that nothing changes, so the two functions can
 * be called in any order and from any thread.
 */
#include "pages/search_words.h"

namespace pages {

namespace {

// Reviewed against the texts: each guide word below is found in its language's
// captions or texts (the index's test checks that each leads to a topic).
constexpr VisitorWord kVisitorWords[] = {
    // Where to stay: the Service pages' Accommodation.
    {"EN", "lodging", "accommodation"},
    {"EN", "lodge", "accommodation"},
    {"EN", "hotel", "accommodation"},
    {"EN", "motel", "accommodation"},
    {"EN", "hostel", "accommodation|guest house"},
    {"EN", "guesthouse", "guest house"},
    {"EN", "where to stay", "accommodation"},
    {"EN", "stay", "accommodation|homestay"},
    {"EN", "sleep", "accommodation"},
    {"EN", "room", "accommodation"},
    {"EN", "bed", "accommodation"},
    {"EN", "camp", "camping|tent"},
    // Food: the Restaurants.
    {"EN", "food", "restaurant"},
    {"EN", "eat", "restaurant"},
    {"EN", "where to eat", "restaurant"},
    {"EN", "dinner", "restaurant"},
    {"EN", "lunch", "restaurant"},
    {"EN", "breakfast", "restaurant"},
    {"EN", "meal", "restaurant"},
    {"EN", "halal", "muslim restaurant"},
    // Getting there and around: Transport.
    {"EN", "van", "transport"},
    {"EN", "minivan", "transport"},
    {"EN", "taxi", "transport"},
    {"EN", "coach", "bus"},
    {"EN", "flight", "plane|flight|airport"},
    {"EN", "fly", "plane|flight|airport"},
    {"EN", "railway", "train"},
    {"EN", "getting there", "transport"},
    {"EN", "how to get there", "transport"},
    {"EN", "travel", "transport"},
    // Money, fuel, repairs, a telephone: Other Services.
    {"EN", "money", "atm|currency exchange"},
    {"EN", "cash", "atm"},
    {"EN", "bank", "atm"},
    {"EN", "change money", "currency exchange"},
    {"EN", "fuel", "gas station"},
    {"EN", "petrol", "gas station"},
    {"EN", "gasoline", "gas station"},
    {"EN", "diesel", "gas station"},
    {"EN", "mechanic", "auto and tire shop"},
    {"EN", "tyre", "tire shop"},
    {"EN", "garage", "auto and tire shop"},
    {"EN", "sim", "mobile network"},
    {"EN", "phone signal", "mobile network"},
    // Health and safety.
    {"EN", "doctor", "hospital|health center"},
    {"EN", "clinic", "hospital|health center"},
    {"EN", "pharmacy", "hospital|health center"},
    {"EN", "medical", "hospital|health center"},
    {"EN", "police", "tourist police"},
    // Toilets, which the texts of the walks and viewpoints name.
    {"EN", "restroom", "toilet"},
    {"EN", "bathroom", "toilet"},
    {"EN", "wc", "toilet"},
    {"EN", "restrooms", "toilet"},

    {"My", "hotel", "penginapan"},
    {"My", "tempat tinggal", "penginapan"},
    {"My", "tempat tidur", "penginapan"},
    {"My", "bermalam", "penginapan"},
    {"My", "tidur", "penginapan"},
    {"My", "bilik", "penginapan"},
    {"My", "makan", "restoran"},
    {"My", "makanan", "restoran"},
    {"My", "tempat makan", "restoran"},
    {"My", "kedai makan", "restoran"},
    {"My", "sarapan", "restoran"},
    {"My", "makan malam", "restoran"},
    {"My", "halal", "restoran"},
    {"My", "van", "pengangkutan"},
    {"My", "teksi", "pengangkutan"},
    {"My", "kenderaan", "pengangkutan"},
    {"My", "kereta sewa", "pengangkutan"},
    {"My", "penerbangan", "kapal terbang|pesawat|lapangan terbang"},
    {"My", "lapangan", "lapangan terbang"},
    {"My", "wang", "atm|tukaran wang"},
    {"My", "duit", "atm|tukaran wang"},
    {"My", "bank", "atm"},
    {"My", "tunai", "atm"},
    {"My", "minyak", "stesen petrol"},
    {"My", "bahan api", "stesen petrol"},
    {"My", "mekanik", "tempat pembaiki"},
    {"My", "bengkel", "tempat pembaiki"},
    {"My", "doktor", "hospital|kesihatan"},
    {"My", "klinik", "hospital|kesihatan"},
    {"My", "farmasi", "hospital|kesihatan"},
    {"My", "ubat", "hospital|kesihatan"},
    {"My", "polis", "polis pelancong"},
    {"My", "talian", "jaringan telefon"},
    {"My", "tandas awam", "tandas"},

    {"Th", "โรงแรม", "ที่พัก"},
    {"Th", "ห้องพัก", "ที่พัก"},
    {"Th", "นอน", "ที่พัก"},
    {"Th", "ค้างคืน", "ที่พัก"},
    {"Th", "พักแรม", "ที่พัก"},
    {"Th", "กิน", "ร้านอาหาร"},
    {"Th", "กินข้าว", "ร้านอาหาร"},
    {"Th", "ข้าว", "ร้านอาหาร"},
    {"Th", "อาหารเย็น", "ร้านอาหาร"},
    {"Th", "อาหารเช้า", "ร้านอาหาร"},
    {"Th", "ฮาลาล", "ร้านอาหาร"},
    {"Th", "รถตู้", "การเดินทาง"},
    {"Th", "แท็กซี่", "การเดินทาง"},
    {"Th", "รถเมล์", "รถทัวร์|การเดินทาง"},
    {"Th", "รถบัส", "รถทัวร์|การเดินทาง"},
    {"Th", "ไปยังไง", "การเดินทาง"},
    {"Th", "เดินทางไป", "การเดินทาง"},
    {"Th", "บิน", "เครื่องบิน|สนามบิน"},
    {"Th", "เงิน", "atm|ที่แลกเงิน"},
    {"Th", "ธนาคาร", "atm"},
    {"Th", "เอทีเอ็ม", "atm"},
    {"Th", "ตู้เอทีเอ็ม", "atm"},
    {"Th", "น้ำมัน", "ปั้มน้ำมัน"},
    {"Th", "ปั๊มน้ำมัน", "ปั้มน้ำมัน"},
    {"Th", "ปั๊ม", "ปั้มน้ำมัน"},
    {"Th", "อู่ซ่อมรถ", "การซ่อม"},
    {"Th", "ซ่อมรถ", "การซ่อม"},
    {"Th", "หมอ", "โรงพยาบาล|บริการสุขภาพ"},
    {"Th", "คลินิก", "โรงพยาบาล|บริการสุขภาพ"},
    {"Th", "ร้านยา", "โรงพยาบาล|บริการสุขภาพ"},
    {"Th", "ป่วย", "โรงพยาบาล|บริการสุขภาพ"},
    {"Th", "ตำรวจ", "ตำรวจท่องเที่ยว"},
    {"Th", "สัญญาณ", "สัญญาณเครือข่ายโทรศัพท์"},
    {"Th", "ส้วม", "ห้องน้ำ"},
};

// The emergency panel's entries: its labels' words, and what a visitor in trouble types.
constexpr EmergencyWords kEmergencyWords[] = {
    {"EN", "touristPolice", "", "tourist police|police|help|emergency"},
    {"EN", "medical", "", "medical emergency|ambulance|hospital|doctor|emergency|accident|injury"},
    {"EN", "police", "", "police|help|emergency|theft|robbery"},
    {"EN", "fire", "", "fire|fire brigade|emergency"},
    {"EN", "office", "ai",
     "aiyerweng subdistrict administration organization|subdistrict office|office|aiyerweng"},
    {"EN", "office", "phu",
     "phu khao thong subdistrict administrative organization|subdistrict office|office|phu khao "
     "thong"},
    {"My", "touristPolice", "", "polis pelancong|polis|bantuan|kecemasan"},
    {"My", "medical", "",
     "kecemasan perubatan|ambulans|hospital|doktor|kecemasan|kemalangan|cedera"},
    {"My", "police", "", "polis|bantuan|kecemasan|kecurian"},
    {"My", "fire", "", "bomba|kebakaran|api|kecemasan"},
    {"My", "office", "ai", "pusat pentadbiran subdaerah aiyer weng|pejabat subdaerah|pejabat"},
    {"My", "office", "phu", "pusat pentadbiran subdaerah phu khao thong|pejabat subdaerah|pejabat"},
    {"Th", "touristPolice", "", "ตำรวจท่องเที่ยว|ตำรวจ|ช่วยด้วย|ฉุกเฉิน"},
    {"Th", "medical", "", "เจ็บป่วยฉุกเฉิน|รถพยาบาล|โรงพยาบาล|หมอ|ฉุกเฉิน|อุบัติเหตุ|บาดเจ็บ"},
    {"Th", "police", "", "ตำรวจ|ช่วยด้วย|ฉุกเฉิน|ขโมย"},
    {"Th", "fire", "", "ดับเพลิง|ไฟไหม้|ฉุกเฉิน"},
    {"Th", "office", "ai", "องค์การบริหารส่วนตำบลอัยเยอร์เวง|อบต"},
    {"Th", "office", "phu", "องค์การบริหารส่วนตำบลภูเขาทอง|อบต"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. The language is
// part of a row's key: "hotel" has an EN row leading to "accommodation" and a My row leading to
// "penginapan", so matching the word alone would mix languages. A list may hold alternatives:
// "stay" splits into "accommodation" and "homestay". A phrase is a row of its own and may contain
// another row's word: "where to stay" gives just "accommodation". Latin letters are stored in
// lower case, so typed text must be lowered before an exact comparison.
std::span<const VisitorWord> visitorWords() {
    return kVisitorWords;
}

// A row is identified by language, kind and area together: each language has two "office" rows,
// told apart by "ai" and "phu", while the other kinds leave the area empty. Words are not unique
// to a row: in EN, "police" stands under both touristPolice and police, and "emergency" under
// those two, medical and fire, so a search that stopped at its first hit would miss entries. The
// array has static storage and its views refer to string literals, so the span can be kept for the
// whole run without copying.
std::span<const EmergencyWords> emergencyWords() {
    return kEmergencyWords;
}

}  // namespace pages
