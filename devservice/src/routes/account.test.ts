import { describe, expect, it } from 'vitest'
import { DEMO_EMAIL } from '../seed'
import { DEMO_PASSWORD, login, makeApp } from '../testApp'

describe('PUT /auth/profile', () => {
  it('merges settings and keeps the keys a request leaves out', async () => {
    const t = makeApp()
    const token = t.demoToken
    await t.call('PUT', '/api/auth/profile', { token, body: { settings: { customTags: ['工作'], darkMode: false } } })
    await t.call('PUT', '/api/auth/profile', { token, body: { settings: { timezone: 'Europe/Berlin', openRecord: null } } })
    const res = await t.call('PUT', '/api/auth/profile', { token, body: { nickname: '  小明 ' } })
    expect(res.status).toBe(200)
    expect(res.body.data.user).toMatchObject({
      nickname: '小明',
      settings: { customTags: ['工作'], darkMode: false, timezone: 'Europe/Berlin', openRecord: null },
    })
    const me = await t.call('GET', '/api/auth/me', { token })
    expect(me.body.data.user.settings).toEqual(res.body.data.user.settings)
  })

  it.each([
    ['nothing to change', {}, '没有需要更新的内容'],
    ['a nickname that is too long', { nickname: '长'.repeat(31) }, '昵称不能超过30个字符'],
    ['settings that are a list', { settings: ['x'] }, '设置格式不正确'],
    ['an unknown time zone', { settings: { timezone: 'Mars/Olympus' } }, '无效的时区'],
    ['an unknown settings key', { settings: { customTags: [], theme: 'dark' } }, '未知的设置项：theme'],
    ['a tag list that is text', { settings: { customTags: '工作' } }, '标签列表格式不正确'],
    ['501 tags', { settings: { customTags: Array.from({ length: 501 }, (_, i) => `t${i}`) } }, '标签列表不能超过500个'],
    ['a tag of 51 characters', { settings: { customTags: ['长'.repeat(51)] } }, '标签列表中的每个标签必须是不超过50个字符的文本'],
    ['a tag that is a number', { settings: { archivedTags: [7] } }, '归档标签列表中的每个标签必须是不超过50个字符的文本'],
    ['a running record that is text', { settings: { openRecord: '看书' } }, '进行中的记录格式不正确'],
    ['a running record without a start', { settings: { openRecord: { content: '看书' } } }, '进行中的记录格式不正确'],
    ['location capture with a stray key', { settings: { locationCapture: { enabled: true, lat: 1 } } }, '位置记录设置格式不正确'],
    ['a switch that is text', { settings: { onboardingCompleted: 'yes' } }, '新手引导状态必须是布尔值'],
    ['a reminder interval of 0', { settings: { reminderInterval: 0 } }, '提醒间隔必须是正数'],
  ])('refuses %s', async (_name, body, message) => {
    const t = makeApp()
    const res = await t.call('PUT', '/api/auth/profile', { token: t.demoToken, body })
    expect(res.status).toBe(400)
    expect(res.body.message).toBe(message)
    expect(t.state.users.get(1)!.nickname).toBe('演示用户')
    expect(t.state.users.get(1)!.settings).toEqual({})
  })

  it('takes every settings key the front end writes, in the shapes it writes them', async () => {
    const t = makeApp()
    const settings = {
      timezone: 'auto', customTags: ['工作', '工作/会议', '长'.repeat(50)], archivedTags: [],
      locationCapture: { enabled: true, consentedAt: '2025-03-12T04:00:00.000Z' }, onboardingCompleted: true,
      sceneProfile: { scene: 'student' }, openRecord: { content: '看书', startTime: '2025-03-12T04:00:00.000Z', createdAt: '2025-03-12T04:00:00.000Z' },
      aiSummaryPrefs: { daily: { tone: 'warm' }, weekly: {} }, darkMode: false, autoSave: true, reminder: false, reminderInterval: 60,
    }
    const res = await t.call('PUT', '/api/auth/profile', { token: t.demoToken, body: { settings } })
    expect(res.status).toBe(200)
    expect(res.body.data.user.settings).toEqual(settings)
    const cleared = await t.call('PUT', '/api/auth/profile', { token: t.demoToken, body: { settings: { openRecord: null, sceneProfile: null, timezone: '' } } })
    expect(cleared.status).toBe(200)
  })
})

describe('passwords of the signed-in account', () => {
  it('changes the password with the current one', async () => {
    const t = makeApp()
    const res = await t.call('PUT', '/api/auth/password', {
      token: t.demoToken, body: { currentPassword: DEMO_PASSWORD, newPassword: 'new-secret', confirmPassword: 'new-secret' },
    })
    expect(res.status).toBe(200)
    expect((await login(t, DEMO_EMAIL, DEMO_PASSWORD)).status).toBe(401)
    expect((await login(t, DEMO_EMAIL, 'new-secret')).status).toBe(200)
  })

  it.each([
    ['a wrong current password', { currentPassword: 'wrong', newPassword: 'new-secret' }, 401, '当前密码错误，请重新输入'],
    ['a short new password', { currentPassword: DEMO_PASSWORD, newPassword: '12345' }, 400, '新密码至少需要6个字符'],
    ['a confirmation that differs', { currentPassword: DEMO_PASSWORD, newPassword: 'new-secret', confirmPassword: 'other' }, 400, '两次输入的新密码不一致'],
  ])('refuses %s and keeps the session', async (_name, body, status, message) => {
    const t = makeApp()
    const res = await t.call('PUT', '/api/auth/password', { token: t.demoToken, body })
    expect(res.status).toBe(status)
    expect(res.body.message).toBe(message)
    expect((await t.call('GET', '/api/auth/me', { token: t.demoToken })).status).toBe(200)
  })

  it('sets a first password for a code-only account, once', async () => {
    const t = makeApp()
    await t.call('POST', '/api/auth/send-login-code', { body: { email: 'code@velquora.test' } })
    const code = (await t.call('GET', '/__dev/mail?to=code@velquora.test')).body.data.latest.code
    const token = (await t.call('POST', '/api/auth/login-with-code', { body: { email: 'code@velquora.test', code } })).body.data.token
    const change = await t.call('PUT', '/api/auth/password', { token, body: { currentPassword: 'x', newPassword: 'secret1' } })
    expect(change.status).toBe(400)
    const set = await t.call('POST', '/api/auth/set-password', { token, body: { password: 'secret1', confirmPassword: 'secret1' } })
    expect(set.status).toBe(200)
    expect(set.body.data.user.hasPassword).toBe(true)
    expect((await login(t, 'code@velquora.test', 'secret1')).status).toBe(200)
    const twice = await t.call('POST', '/api/auth/set-password', { token, body: { password: 'secret2', confirmPassword: 'secret2' } })
    expect(twice.status).toBe(400)
  })
})
