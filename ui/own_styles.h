// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace orvaldi {

class NameMaker;

// The game master's style files as items of the style menu, after the
// built-in ones and a separator. Start-up reads nothing: the folders are
// looked at each time the menu opens, so a file edited while the program
// runs counts from the next opening on; unchanged files are not read again.
class OwnStyles : public QObject {
public:
    // Called, through the error box's guard, when an item is chosen: the
    // caption to show and the maker that draws the style's names.
    using Chosen = std::function<void(const QString &caption, std::shared_ptr<const NameMaker> maker)>;

    OwnStyles(QMenu *menu, Chosen chosen);
    ~OwnStyles() override;

    // Looks at the folders again and puts what they hold in the menu.
    void Refresh();
    // The item last chosen, while the menu holds it: the same file's item
    // of the same caption, though the file was read again since; else null.
    QAction *PickedItem() const;
    // Looks at the folders again and chooses the first item of the file at
    // path, as a click would; false when the menu has no such item.
    bool Choose(const QString &path);

private:
    struct Known;
    void addItems(const Known &file);

    QMenu *menu_;
    Chosen chosen_;
    std::vector<std::unique_ptr<Known>> known_; // in menu order
    std::vector<QAction *> items_;              // the separator and the items
    QStringList picked_;                        // path and caption of the last choice
};

} // namespace orvaldi
