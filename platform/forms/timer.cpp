/*
 * Leaves the counting to the application's back end, which hears of a new timer, a changed setting
 * and the timer's end; without an application these calls are skipped. When due, Fire runs the
 * handler through Dispatch, or directly if there is no application.
 */
#include "platform/forms/timer.h"

#include "platform/forms/application.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

Timer::Timer(Component* owner) : Component(owner) { Restart(); }

Timer::~Timer() {
  if (forms::Application* app = App()) app->Back().TimerDestroyed(*this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void Timer::SetInterval(int ms) {
  if (ms < 0) ms = 0;
  // Setting the same value again does not restart the count.
  if (ms == interval_) return;
  interval_ = ms;
  Restart();
}

void Timer::Fire() {
  if (!Active()) return;
  // The handler is copied: it may free the timer (through its form).
  NotifyEvent handler = OnTimer;
  if (!handler) return;
  if (forms::Application* app = App()) {
    app->Dispatch([this, &handler] { handler(this); });
  } else {
    handler(this);
  }
}

void Timer::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

void Timer::Restart() {
  if (forms::Application* app = App()) app->Back().TimerChanged(*this);
}

}  // namespace korv::forms
