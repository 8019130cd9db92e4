/*
 * Fills the emergency panel's two lists once, when the object is made, by splitting the pages'
 * numbers on whether their kind is office.
 */
#include "app/emergency_qml.h"

#include <vector>

#include "pages/emergency_numbers.h"

namespace app {

namespace {

// The guide's emergency numbers, the offices' or the others.
std::vector<const pages::EmergencyNumber*> numbersOf(bool offices) {
    std::vector<const pages::EmergencyNumber*> numbers;
    for (const pages::EmergencyNumber& number : pages::emergencyNumbers()) {
        // Comparing the two booleans keeps the offices when they are asked for and the rest
        // otherwise.
        if ((number.kind == "office") == offices) numbers.push_back(&number);
    }
    return numbers;
}

}  // namespace

EmergencyContacts::EmergencyContacts(QObject* parent) : QObject(parent) {
    national_.setNumbers(numbersOf(false));
    offices_.setNumbers(numbersOf(true));
}

}  // namespace app
