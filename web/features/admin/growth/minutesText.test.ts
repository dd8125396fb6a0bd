import { describe, expect, it } from 'vitest'
import { minutesText } from './minutesText'

describe('minutes text', () => {
  it.each([[0, '0 分钟'], [59, '59 分钟'], [60, '1小时'], [61, '1小时1分'], [185, '3小时5分'], [undefined, '0 分钟']])('%o → %s', (m, text) => {
    expect(minutesText(m)).toBe(text)
  })
})
