import { describe, expect, it } from 'vitest'
import { avatarFileRefusal } from './avatarFile'

describe('avatar files', () => {
  it.each([
    ['a 5.2 MB picture', 'image/png', 5.2 * 1024 * 1024, '图片文件过大（5.2MB），请选择小于5MB的图片'],
    ['a text file', 'text/plain', 100, '只能上传图片文件'],
    ['exactly 5 MB', 'image/jpeg', 5 * 1024 * 1024, null],
  ])('%s', (_name, type, size, refusal) => {
    expect(avatarFileRefusal({ type, size })).toBe(refusal)
  })
})
