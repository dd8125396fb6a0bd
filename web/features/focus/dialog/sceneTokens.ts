// Inside the dialog the interface's ink, surface, hairline, brand and error tokens point at colours
// that read on the scene, so every control drawn with the shared tokens fits the backdrop.
import { PAPER_ACCENT, type FocusScene } from '../scenes/focusSceneList'

export function sceneTokens(scene: FocusScene, dark: boolean): Record<string, string> {
  const accent = scene.id === 'paper' ? PAPER_ACCENT : scene.accent
  const tokens = dark
    ? { ink: '#f4f3fb', ink2: 'rgba(244, 243, 251, 0.72)', ink3: 'rgba(244, 243, 251, 0.5)', surface: 'rgba(16, 18, 32, 0.55)',
        surface2: 'rgba(255, 255, 255, 0.08)', hair: 'rgba(255, 255, 255, 0.16)', err: '#ff9a8a' }
    : { ink: '#24232e', ink2: 'rgba(36, 35, 46, 0.7)', ink3: 'rgba(36, 35, 46, 0.48)', surface: 'rgba(255, 255, 255, 0.62)',
        surface2: 'rgba(255, 255, 255, 0.42)', hair: 'rgba(36, 35, 46, 0.12)', err: '#c0392b' }
  return {
    '--bv-focus-accent': accent,
    '--bv-app-ink': tokens.ink,
    '--bv-app-ink-2': tokens.ink2,
    '--bv-app-ink-3': tokens.ink3,
    '--bv-app-surface': tokens.surface,
    '--bv-app-surface-2': tokens.surface2,
    '--bv-app-hair': tokens.hair,
    '--bv-app-brand': accent,
    '--bv-app-brand-ink': accent,
    '--bv-app-err': tokens.err,
  }
}
