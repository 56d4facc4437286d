// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "own_styles.h"

#include "accessibility.h"
#include "error_box.h"
#include "name_maker.h"
#include "style_folder.h"

#include <QAction>
#include <QMenu>

#include <map>

namespace orvaldi {

struct OwnStyles::Known {
    StyleFileEntry file;
    StyleLoad load;
};

namespace {

// A caption as a menu item's text: '&' would mark an access letter and a
// tab would start the shortcut column.
QString itemText(QString caption)
{
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return caption;
}

StyleLoad load(const std::string &path)
{
    // A file that cannot be read is one more broken item, never the end of
    // the menu.
    try {
        return LoadStyleFile(path);
    } catch (const std::exception &e) {
        StyleLoad failed;
        failed.problems.push_back(StyleProblem{path, 0, 0, e.what(), {}});
        return failed;
    }
}

QString hintOf(const StyleLoad &load)
{
    if (load.problems.empty())
        return {};
    const StyleProblem &first = load.problems.front();
    // Where the problem is tells the game master what to mend.
    return QString::fromStdString(first.line > 0 ? FormatProblem(first) : first.message);
}

} // namespace

OwnStyles::OwnStyles(QMenu *menu, Chosen chosen) : QObject(menu), menu_(menu), chosen_(std::move(chosen))
{
    // Only a broken file's item carries a hint; the others show none.
    menu_->setToolTipsVisible(true);
}

OwnStyles::~OwnStyles() = default;

void OwnStyles::Refresh()
{
    std::vector<StyleFileEntry> files = FindStyleFiles();
    std::map<std::string, std::unique_ptr<Known>> before;
    std::vector<std::string> pathsBefore;
    for (auto &known : known_) {
        pathsBefore.push_back(known->file.path);
        before.emplace(known->file.path, std::move(known));
    }
    known_.clear();
    bool changed = files.size() != pathsBefore.size();
    for (std::size_t i = 0; i < files.size(); ++i) {
        StyleFileEntry &file = files[i];
        auto kept = before.find(file.path);
        if (kept != before.end() && kept->second->file.stamp == file.stamp
            && kept->second->file.size == file.size) {
            changed = changed || pathsBefore[i] != file.path;
            known_.push_back(std::move(kept->second));
            continue;
        }
        changed = true;
        auto known = std::make_unique<Known>();
        known->load = load(file.path);
        known->file = std::move(file);
        known_.push_back(std::move(known));
    }
    // The items stay as they are while no file changed.
    if (!changed)
        return;

    for (QAction *item : items_)
        delete item;
    items_.clear();
    if (known_.empty())
        return;
    items_.push_back(menu_->addSeparator());
    for (const auto &known : known_)
        addItems(*known);
}

QAction *OwnStyles::PickedItem() const
{
    if (picked_.isEmpty())
        return nullptr;
    for (QAction *item : items_)
        if (item->data().toStringList() == picked_)
            return item;
    return nullptr;
}

bool OwnStyles::Choose(const QString &path)
{
    Refresh();
    for (QAction *item : items_)
        if (item->isEnabled() && item->data().toStringList().value(0) == path) {
            item->trigger();
            return true;
        }
    return false;
}

void OwnStyles::addItems(const Known &file)
{
    const std::shared_ptr<const Style> style = file.load.style;
    if (!style || !file.load.problems.empty()) {
        auto *item = new QAction(itemText(QString::fromStdString(file.file.stem)), menu_);
        item->setEnabled(false);
        item->setToolTip(hintOf(file.load));
        DescribeByHint(item);
        menu_->addAction(item);
        items_.push_back(item);
        return;
    }
    const QString path = QString::fromStdString(file.file.path);
    auto add = [&](const QString &caption, std::size_t variant) {
        QAction *item = menu_->addAction(itemText(caption));
        const QStringList key{path, caption};
        item->setData(key);
        // The style stays with the item, so a choice outlives its file.
        connect(item, &QAction::triggered, this, [this, caption, style, variant, key] {
            RunHandler([&] {
                chosen_(caption, std::make_shared<const NameMaker>(style, variant));
                picked_ = key;
            });
        });
        items_.push_back(item);
    };
    const QString name = QString::fromStdString(style->name());
    const auto &variants = style->variants();
    if (variants.empty())
        add(name, NameMaker::kOutput);
    for (std::size_t i = 0; i < variants.size(); ++i)
        add(name + QStringLiteral(" (") + QString::fromStdString(variants[i].label) + QLatin1Char(')'), i);
}

} // namespace orvaldi
