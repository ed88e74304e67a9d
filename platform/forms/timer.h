// Timer: runs OnTimer every Interval milliseconds while it is Enabled, counted
// from its creation or the last change of Enabled or Interval. It fires only
// while an event loop processes messages (Application::Run, ProcessMessages, a
// modal loop), never in the middle of a handler; a timer overdue by several
// intervals fires once. A new timer is enabled with an interval of 1000 ms,
// so a timer made in a form's constructor runs from the form's creation.
#pragma once

#include "platform/forms/component.h"
#include "platform/forms/types.h"

namespace korv::forms {

class Timer : public Component {
 public:
  explicit Timer(Component* owner);
  ~Timer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);  // restarts the count
  int Interval() const { return interval_; }
  void SetInterval(int ms);  // restarts the count; 0 stops the timer
  // Enabled with an interval above 0.
  bool Active() const { return enabled_ && interval_ > 0; }

  NotifyEvent OnTimer;

  // The back end calls this when the timer is due: runs OnTimer as one event
  // (its errors go to the default handler).
  void Fire();

  void Accept(ComponentVisitor& visitor) override;

 private:
  void Restart();

  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace korv::forms
