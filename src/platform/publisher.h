#pragma once
// The publisher's contact details, kept in this one place for every text that names them (the
// contact message, the printed recipe's footer).
#include <QString>

namespace platform {

// Three lines, separated by line feeds.
inline const QString kPublisherAddress = QStringLiteral("Quillfen Press\n"
                                                        "417 Larkspur Lane, Suite 3\n"
                                                        "Harbor Falls, OR 97000");
inline const QString kPublisherWeb = QStringLiteral("https://www.example.com/quillfen/");
inline const QString kPublisherEmail = QStringLiteral("tobi@example.org");

} // namespace platform
