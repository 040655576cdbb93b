#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace services {
class AppService;
}

namespace menu {

// Asks the player where to save a player file, or which one to read: Qt's own file
// dialog, so that all of it speaks the game's language rather than the desktop's.
class PlayerFileDialog {
public:
    enum class Purpose { Save, Open };
    // Answers with the chosen path, or the empty text when the player cancelled.
    using Chooser = std::function<QString(Purpose purpose, const QString& suggested)>;

    static QString choose(services::AppService& service, QWidget* parent, Purpose purpose,
                          const QString& suggested);

    // Replaces the dialog (tests); an empty chooser brings the dialog back.
    static void setChooser(Chooser chooser);

    // The name a player's file is offered under.
    static QString suggestedName(const QString& nickname);
};

} // namespace menu
