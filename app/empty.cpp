// Placeholder translation unit while no window is written yet.
