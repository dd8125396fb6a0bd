// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest'
import { groupOfSection, linkedSection, sectionBlock } from './settingsSections'

afterEach(() => {
  document.body.innerHTML = ''
})

describe('deep links of the settings page', () => {
  it.each([
    ['wechat', 'connect', 'stg-wechat'],
    ['security', 'account', 'stg-security'],
    ['feedback', 'about', null],
    ['profile', 'account', null],
    ['a"]b', null, null],
    ['__proto__', null, null],
    ['constructor', null, null],
  ])('section %s goes to group %s and block %s', (section, group, block) => {
    document.body.innerHTML = '<div id="stg-wechat"></div><div id="stg-security"></div><div id="stg-profile"></div>'
    expect(groupOfSection(section)).toBe(group)
    expect(() => sectionBlock(section)).not.toThrow()
    expect(sectionBlock(section)?.id ?? null).toBe(block)
  })

  it.each([
    [{ section: 'ai', tab: 'security' }, 'ai'],
    [{ tab: 'security' }, 'security'],
    [{ section: ['ai', 'api'] }, null],
    [{}, null],
  ])('reads the section of %j as %s', (query, section) => {
    expect(linkedSection(query)).toBe(section)
  })
})
