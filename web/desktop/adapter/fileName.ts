// The file name offered in the native save dialog.

export const DEFAULT_EXPORT_NAME = '溪笺导出'
export const FILE_NAME_LIMIT = 180

// The nine characters no file system of ours takes, and the control characters.
// eslint-disable-next-line no-control-regex
const UNSAFE = /[<>:"/\\|?*\u0000-\u001f]/g

/** Cuts at `limit` UTF-16 units without leaving half of a surrogate pair, which is no valid UTF-8. */
export function cutUtf16(text: string, limit: number): string {
  if (text.length <= limit) return text
  const last = text.charCodeAt(limit - 1)
  return text.slice(0, last >= 0xd800 && last <= 0xdbff ? limit - 1 : limit)
}

export function sanitizeFileName(name: string | null | undefined): string {
  const cleaned = cutUtf16((name || DEFAULT_EXPORT_NAME).replace(UNSAFE, '_'), FILE_NAME_LIMIT)
  return cleaned || DEFAULT_EXPORT_NAME
}

/** The text after the last "."; null when there is none. */
export function extensionOf(name: string): string | null {
  const dot = name.lastIndexOf('.')
  const extension = dot < 0 ? '' : name.slice(dot + 1)
  return extension === '' ? null : extension
}
