/*
 * Positions gather in m_pending between updates; update() turns them into m_trail, led by the last
 * published position unless startHere() began the trail anew.
 */
#include "engine/input/PointerTrack.hpp"

namespace engine {

void PointerTrack::moveTo(const glm::vec2& pixels) {
    m_position = pixels;
    if (m_pending.size() < kMaxTrail)
        m_pending.push_back(pixels);
    else
        m_pending.back() = pixels;
}

void PointerTrack::startHere() {
    m_pending.assign(1, m_position);
    m_started = true;
}

void PointerTrack::relocate(const glm::vec2& pixels) {
    m_position = m_published = pixels;
    if (m_started)
        m_pending.assign(1, pixels);
    else
        m_pending.clear();
}

void PointerTrack::update() {
    m_moved = m_started || !m_pending.empty();
    m_trail.clear();
    // Published 0, then moves to 3 and 5, gives 0, 3, 5; a press at 3 gives 3, 5.
    if (!m_started)
        m_trail.push_back(m_published);
    m_trail.insert(m_trail.end(), m_pending.begin(), m_pending.end());
    m_published = m_position;
    m_pending.clear();
    m_started = false;
}

} // namespace engine
