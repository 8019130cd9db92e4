/*
 * Turns a list of texts into rows of telephone numbers. setTexts extracts the numbers anew and
 * resets the model; data then answers from the stored numbers, making the dial URL on request.
 */
#include "app/phone_numbers_qml.h"

#include <string>

namespace app {

void PhoneNumbers::setTexts(const QStringList& texts) {
    if (texts == texts_) return;
    texts_ = texts;
    std::vector<std::string> utf8;
    for (const QString& text : texts) utf8.push_back(text.toStdString());
    std::vector<pages::PhoneNumber> numbers = pages::phoneNumbersIn(utf8);
    // Compared before numbers_ is replaced: going from two numbers to two others resets the rows
    // but sends no countChanged.
    const bool countChanges = numbers.size() != numbers_.size();
    beginResetModel();
    numbers_ = std::move(numbers);
    endResetModel();
    emit textsChanged();
    if (countChanges) emit countChanged();
}

int PhoneNumbers::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PhoneNumbers::data(const QModelIndex& index, int role) const {
    // checkIndex also holds the row against rowCount, so past this line it indexes numbers_
    // directly.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const pages::PhoneNumber& number = numbers_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Shown:
            return QString::fromStdString(number.shown);
        case DialUrl:
            return QString::fromStdString(pages::dialUrl(number));
        default:
            return {};
    }
}

QHash<int, QByteArray> PhoneNumbers::roleNames() const {
    return {{Shown, "shown"}, {DialUrl, "dialUrl"}};
}

}  // namespace app
