#pragma once
// The publisher's addresses, kept in this one place: the printed recipe's footer and the
// contact message both read them.
#include <QString>
#include <array>

namespace platform::publisher {

inline const QString kName = QStringLiteral("Quillfen");
inline const QString kEmail = QStringLiteral("tobi@example.com");
inline const QString kWebSite = QStringLiteral("www.example.com");
inline const std::array<QString, 3> kPostalAddress{
    QStringLiteral("Quillfen Publishing"),
    QStringLiteral("1200 Example Avenue, Suite 7"),
    QStringLiteral("Springfield, EX 00000"),
};

} // namespace platform::publisher
