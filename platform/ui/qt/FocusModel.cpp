/*
 * Keeps one remembered control and whether the dialog counts as active, sending a loss before a
 * gain. Modal children nest by count, and only the first start and the last end change anything.
 */
#include "FocusModel.h"

void FocusModel::FocusArrived(int id)
{
    if (m_modalChildren > 0)
        return;
    if (m_active && m_focused == id)
        return;
    // While inactive, the remembered control gets no second loss; only the new control's gain is
    // sent.
    const int previous = m_active ? m_focused : 0;
    m_focused = id;
    m_active = true;
    if (previous != 0)
        m_notify(previous, false);
    if (id != 0)
        m_notify(id, true);
}

void FocusModel::ApplicationLeft()
{
    if (m_modalChildren > 0 || m_awaitingActivation || !m_active)
        return;
    m_active = false;
    if (m_focused != 0)
        m_notify(m_focused, false);
}

void FocusModel::ActivationArrived()
{
    m_awaitingActivation = false;
}

void FocusModel::ModalChildStarted()
{
    if (m_modalChildren++ > 0)
        return;
    if (!m_active)
        return;
    m_active = false;
    if (m_focused != 0)
        m_notify(m_focused, false);
}

int FocusModel::ModalChildEnded(bool windowActive)
{
    // An end with no matching start returns the remembered control and changes nothing.
    if (m_modalChildren == 0 || --m_modalChildren > 0)
        return m_focused;
    m_awaitingActivation = !windowActive;
    if (m_active)
        return m_focused;
    m_active = true;
    if (m_focused != 0)
        m_notify(m_focused, true);
    return m_focused;
}

void FocusModel::Forget(int id)
{
    if (m_focused == id)
        m_focused = 0;
}

void FocusModel::Reset()
{
    m_focused = 0;
    m_active = false;
    m_modalChildren = 0;
    m_awaitingActivation = false;
}
