// The privacy screen's exit code. It only keeps onlookers out of a page left open, so a fixed prefix
// and one SHA-256 are enough; a changed prefix would make codes stored by another build unusable.

/** 28 ASCII characters, the same for every user and installation. */
export const EXIT_CODE_HASH_PREFIX = 'velquora-focus-exit-code-v1:'

export const EXIT_CODE_TEXTS = {
  invalid: '退出码需为 4～6 位数字',
  noDigest: '当前浏览器不支持安全保存退出码',
}

export const isValidExitCode = (code: unknown): code is string => typeof code === 'string' && /^[0-9]{4,6}$/.test(code)

/** The part of WebCrypto the hash needs; absent outside secure contexts. */
export type DigestSource = Pick<SubtleCrypto, 'digest'> | undefined

export const browserDigest = (): DigestSource => globalThis.crypto?.subtle

/** 64 lower-case hexadecimal digits of SHA-256 over the prefix and the code. */
export async function hashExitCode(code: string, subtle: DigestSource): Promise<string> {
  if (!subtle || typeof subtle.digest !== 'function') throw new Error(EXIT_CODE_TEXTS.noDigest)
  const digest = await subtle.digest('SHA-256', new TextEncoder().encode(EXIT_CODE_HASH_PREFIX + code))
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('')
}
