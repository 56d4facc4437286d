// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "accessibility.h"

#include "controls/tbevel.h"
#include "controls/timage.h"
#include "controls/tlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel *label)
        : QAccessibleWidget(label, label->Caption().isEmpty() && label->AnswersClicks()
                                       ? QAccessible::Button : QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const TLabel *>(object());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->Caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("TLabel"))
        return new LabelAccessible(static_cast<TLabel *>(widget));
    if (className == QLatin1String("TImage"))
        return new QAccessibleWidget(widget, static_cast<TImage *>(widget)->AnswersPresses()
                                                 ? QAccessible::Button : QAccessible::Graphic);
    if (className == QLatin1String("TBevel"))
        return new QAccessibleWidget(widget, QAccessible::Border);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}
