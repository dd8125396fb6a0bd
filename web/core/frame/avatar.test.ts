import { describe, expect, it, vi } from 'vitest'

vi.mock('@/core/api/urlHelper', () => ({ getFullUrl: (url: string) => `https://media.test${url}` }))

const { avatarGradient, avatarInitial, isDefaultAvatar, letterAvatarDataUrl, resolveAvatarUrl } = await import('./avatar')

function svgOf(url: string): string {
  expect(url.startsWith('data:image/svg+xml,')).toBe(true)
  return decodeURIComponent(url.slice('data:image/svg+xml,'.length))
}

describe('isDefaultAvatar', () => {
  it.each([
    [undefined, true],
    ['', true],
    ['default', true],
    ['/avatars/default/3.png', true],
    ['data:image/svg+xml,%3Csvg', true],
    ['/uploads/avatars/me.png', false],
    ['/avatars/u12.png', false],
    ['https://cdn.test/me.jpg', false],
  ])('%s is default: %s', (avatar, expected) => {
    expect(isDefaultAvatar(avatar)).toBe(expected)
  })
})

describe('avatarInitial', () => {
  it.each([
    ['a nickname after spaces', { nickname: '  alice' }, 'A'],
    ['a Chinese nickname', { nickname: '演示用户' }, '演'],
    ['a nickname starting with a digit', { nickname: '7号' }, '7'],
    ['the e-mail before the at sign', { nickname: '', email: 'bob@x.test' }, 'B'],
    ['an e-mail starting with an underscore', { email: '_x@x.test' }, 'A'],
    ['an emoji', { nickname: '😀 hi' }, 'A'],
    ['a kana nickname', { nickname: 'かな' }, 'A'],
    ['no texts', {}, 'A'],
    ['no user', null, 'A'],
  ])('%s', (_name, user, initial) => {
    expect(avatarInitial(user)).toBe(initial)
  })
})

describe('letter avatar', () => {
  it.each([
    [10, ['#4facfe', '#00f2fe']],
    [0, ['#667eea', '#764ba2']],
    [7, ['#ffecd2', '#fcb69f']],
    [undefined, ['#667eea', '#764ba2']],
    ['x', ['#667eea', '#764ba2']],
  ])('id %s picks %s', (id, colours) => {
    expect(avatarGradient({ id: id as number })).toEqual(colours)
  })

  it('draws the initial on the gradient with the given size and font', () => {
    const svg = svgOf(letterAvatarDataUrl({ id: 10, nickname: '  alice' }, { size: 60, fontSize: 24, fontFamily: 'PingFang SC' }))
    expect(svg).toContain('width="60" height="60"')
    expect(svg).toContain('<linearGradient id="gradient-10"')
    expect(svg).toContain('stop-color="#4facfe"')
    expect(svg).toContain('stop-color="#00f2fe"')
    expect(svg).toContain('r="30"')
    expect(svg).toContain('y="38"')
    expect(svg).toContain('font-family="PingFang SC"')
    expect(svg).toMatch(/fill="#ffffff">A<\/text>/)
  })

  it('defaults to 100 px, 40 px Arial and gradient-0 without an id', () => {
    const svg = svgOf(letterAvatarDataUrl({ nickname: 'z' }))
    expect(svg).toContain('width="100"')
    expect(svg).toContain('font-size="40"')
    expect(svg).toContain('font-family="Arial, sans-serif"')
    expect(svg).toContain('id="gradient-0"')
  })

  it('cannot be broken out of by a font family', () => {
    const svg = svgOf(letterAvatarDataUrl({ id: 1 }, { fontFamily: '"><script>x</script>' }))
    expect(svg).not.toContain('<script>')
  })
})

describe('resolveAvatarUrl', () => {
  it.each([
    ['an uploaded path, made absolute', '/uploads/me.png', 'https://media.test/uploads/me.png'],
    ['a full address, as it is', 'https://cdn.test/me.jpg', 'https://cdn.test/me.jpg'],
  ])('uses %s', (_name, avatar, url) => {
    expect(resolveAvatarUrl({ id: 1, avatar })).toBe(url)
  })

  it.each(['default', '/avatars/default/1.png', ''])('draws the letter for %j', (avatar) => {
    expect(svgOf(resolveAvatarUrl({ id: 1, nickname: 'q', avatar }))).toContain('>Q</text>')
  })
})
