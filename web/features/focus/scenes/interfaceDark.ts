// Whether the interface is drawn dark: Bootstrap's dark mode or one of the night themes.
const NIGHT_THEMES = new Set(['night', 'liquid-night'])

export function interfaceIsDark(root: Element | null = typeof document === 'undefined' ? null : document.documentElement): boolean {
  if (!root) return false
  return root.getAttribute('data-bs-theme') === 'dark' || NIGHT_THEMES.has(root.getAttribute('data-theme') ?? '')
}
