// Feedback images are private: they are fetched with the viewer's token, never linked directly.

// Parsing only; this address is never fetched.
const PARSE_BASE = 'https://attachment.invalid'
const PREFIX = '/uploads/images/'
const IMAGE_TYPES = new Set(['image/jpeg', 'image/png', 'image/gif', 'image/webp'])

/** The file name of an accepted attachment reference, or null when the reference is refused. */
export function attachmentFileName(image: unknown): string | null {
  if (typeof image !== 'string' || image === '') return null
  let path: string
  try {
    path = decodeURIComponent(new URL(image, PARSE_BASE).pathname)
  } catch {
    return null
  }
  if (!path.toLowerCase().startsWith(PREFIX)) return null
  const name = path.slice(PREFIX.length)
  if (name === '' || name === '.' || name === '..') return null
  // eslint-disable-next-line no-control-regex
  if (/[/\\%\u0000-\u001f]/.test(name)) return null
  return name
}

/** A body type's MIME essence: lower-cased, parameters dropped. */
export function mimeEssence(contentType: string | null): string {
  return (contentType ?? '').split(';')[0]!.trim().toLowerCase()
}

export function isAttachmentImageType(contentType: string | null): boolean {
  return IMAGE_TYPES.has(mimeEssence(contentType))
}

export type AttachmentFailure = 'path' | 'signedOut' | 'unavailable' | 'type'

export const ATTACHMENT_FAILURE_TEXT: Record<AttachmentFailure, string> = {
  path: '图片路径无效',
  signedOut: '请先登录',
  unavailable: '图片暂时无法查看',
  type: '图片类型无效',
}

export interface AttachmentRequest {
  apiBase: string
  image: unknown
  token: string | null
  signal: AbortSignal
  fetch?: typeof fetch
}

/** Fetches an attachment as a blob, or names why it cannot be shown. */
export async function fetchAttachment(req: AttachmentRequest): Promise<Blob | AttachmentFailure> {
  const name = attachmentFileName(req.image)
  if (name === null) return 'path'
  if (!req.token) return 'signedOut'
  const url = `${req.apiBase.replace(/\/+$/, '')}/feedback-attachments/${encodeURIComponent(name)}`
  let answer: Response
  try {
    answer = await (req.fetch ?? fetch)(url, {
      headers: { Authorization: `Bearer ${req.token}` },
      cache: 'no-store',
      redirect: 'error',
      signal: req.signal,
    })
  } catch (error) {
    if (req.signal.aborted) throw error
    return 'unavailable'
  }
  if (!answer.ok) return 'unavailable'
  if (!isAttachmentImageType(answer.headers.get('content-type'))) return 'type'
  return answer.blob()
}
