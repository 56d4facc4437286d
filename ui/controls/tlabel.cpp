// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "tlabel.h"

#include <QAccessible>
#include <QPainter>

TLabel::TLabel(QWidget *parent) : TGraphicControl(parent)
{
    color_ = parent ? parent->palette().color(QPalette::Window) : QColor(Qt::white);
}

void TLabel::SetCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    adjustToCaption();
    update();
    // A label that is read as a value reports a new value; any other is
    // named by its caption unless named otherwise.
    if (QAccessible::isActive()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
        if (iface && iface->valueInterface()) {
            QAccessibleValueChangeEvent event(this, iface->valueInterface()->currentValue());
            QAccessible::updateAccessibility(&event);
        } else if (accessibleName().isEmpty()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    adjustToCaption();
}

void TLabel::SetTransparent(bool on)
{
    transparent_ = on;
    update();
}

void TLabel::SetColor(const QColor &color)
{
    color_ = color;
    update();
}

void TLabel::SetFontColor(const QColor &color)
{
    fontColor_ = color;
    update();
}

QSize TLabel::sizeHint() const
{
    // CR LF in a caption is one line break.
    QString text = caption_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QFontMetrics fm(font());
    const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000),
                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text);
    return {r.width(), qMax(r.height(), fm.height())};
}

void TLabel::adjustToCaption()
{
    // Measuring a caption shapes its text and may load a face: a label that
    // is not on screen leaves that until it is shown.
    sizePending_ = autoSize_;
    if (sizePending_ && isVisible())
        settleSize();
}

void TLabel::settleSize()
{
    sizePending_ = false;
    resize(sizeHint());
}

void TLabel::setVisible(bool visible)
{
    if (visible && sizePending_)
        settleSize();
    TGraphicControl::setVisible(visible);
}

void TLabel::showEvent(QShowEvent *event)
{
    if (sizePending_)
        settleSize();
    TGraphicControl::showEvent(event);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), color_);
    if (caption_.isEmpty())
        return;
    QString text = caption_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A caption typed out character by character may end in a lone CR.
    text.remove(QLatin1Char('\r'));
    p.setPen(fontColor_);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text);
}
