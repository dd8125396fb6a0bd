// The "/" key jumps to the help search, unless the user is typing somewhere or holds Ctrl/Cmd.

const TYPING_TAGS = new Set(['INPUT', 'TEXTAREA', 'SELECT'])

export function isSlashShortcut(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey'>, focused: Element | null): boolean {
  if (event.key !== '/' || event.ctrlKey || event.metaKey) return false
  if (!focused) return true
  if (TYPING_TAGS.has(focused.tagName)) return false
  return !(focused instanceof HTMLElement && focused.isContentEditable)
}
