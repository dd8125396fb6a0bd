// How an account is pictured: its own avatar, or a letter on one of eight gradients.
import { getFullUrl } from '@/core/api/urlHelper'

export interface AvatarUser {
  id?: number | string | null
  nickname?: string | null
  email?: string | null
  avatar?: string | null
}

export interface LetterAvatarOptions {
  size?: number
  fontSize?: number
  fontFamily?: string
}

const GRADIENTS: readonly (readonly [string, string])[] = [
  ['#667eea', '#764ba2'],
  ['#f093fb', '#f5576c'],
  ['#4facfe', '#00f2fe'],
  ['#43e97b', '#38f9d7'],
  ['#fa709a', '#fee140'],
  ['#a8edea', '#fed6e3'],
  ['#ff9a9e', '#fecfef'],
  ['#ffecd2', '#fcb69f'],
]

export function isDefaultAvatar(avatar: string | null | undefined): boolean {
  if (!avatar) return true
  return avatar === 'default' || avatar.startsWith('/avatars/default') || avatar.includes('data:image/svg+xml')
}

export function avatarInitial(user: AvatarUser | null | undefined): string {
  if (!user) return 'A'
  let text = (user.nickname || '').trim()
  if (!text) text = (user.email || '').trim().split('@', 1)[0] ?? ''
  const first = Array.from(text)[0] ?? ''
  if (/^[\u4e00-\u9fa5a-zA-Z]$/.test(first)) return first.toUpperCase()
  if (/^[0-9]$/.test(first)) return first
  return 'A'
}

function numericId(user: AvatarUser | null | undefined): number {
  const id = Number(user?.id)
  return Number.isSafeInteger(id) ? id : 0
}

export function avatarGradient(user: AvatarUser | null | undefined): readonly [string, string] {
  const index = ((numericId(user) % 8) + 8) % 8
  return GRADIENTS[index]!
}

function xmlAttribute(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;')
}

export function letterAvatarDataUrl(user: AvatarUser | null | undefined, options: LetterAvatarOptions = {}): string {
  const size = options.size ?? 100
  const fontSize = options.fontSize ?? 40
  const fontFamily = xmlAttribute(options.fontFamily ?? 'Arial, sans-serif')
  const [from, to] = avatarGradient(user)
  const gradientId = `gradient-${numericId(user)}`
  const half = size / 2
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">` +
    `<defs><linearGradient id="${gradientId}" x1="0%" y1="0%" x2="100%" y2="100%">` +
    `<stop offset="0%" stop-color="${from}"/><stop offset="100%" stop-color="${to}"/></linearGradient></defs>` +
    `<circle cx="${half}" cy="${half}" r="${half}" fill="url(#${gradientId})"/>` +
    `<text x="${half}" y="${half + fontSize / 3}" text-anchor="middle" font-family="${fontFamily}" ` +
    `font-size="${fontSize}" font-weight="bold" fill="#ffffff">${avatarInitial(user)}</text></svg>`
  return `data:image/svg+xml,${encodeURIComponent(svg)}`
}

export function resolveAvatarUrl(user: AvatarUser | null | undefined, options: LetterAvatarOptions = {}): string {
  const own = user?.avatar
  if (own && !isDefaultAvatar(own)) return own.startsWith('/') ? getFullUrl(own) : own
  return letterAvatarDataUrl(user, options)
}

/** The address the root component gives the frame: an own path made absolute, else the avatar rule. */
export function frameAvatarUrl(user: AvatarUser | null | undefined): string {
  if (!user) return ''
  const own = user.avatar
  if (own && own !== 'default' && own.startsWith('/')) return getFullUrl(own)
  return resolveAvatarUrl(user)
}
