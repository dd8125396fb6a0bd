import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

async function openCommunity(page: Page, request: APIRequestContext, label: string, path = '/community') {
  const { token } = await freshAccountSession(request, label)
  await handOff(page, token, path)
  await expect(page.getByTestId('community-panel').getByRole('tablist')).toBeVisible()
  return token
}

test.describe('community', () => {
  for (const [tab, opened] of [['messages', '消息'], ['unknown', '讨论']] as const) {
    test(`tab=${tab} opens ${opened}`, async ({ page, request }) => {
      await openCommunity(page, request, 'cm-tab', `/community?tab=${tab}`)
      await expect(page.getByRole('tab', { name: opened })).toHaveAttribute('aria-selected', 'true')
    })
  }

  test('a suggestion waits for the consent box', async ({ page, request }) => {
    await openCommunity(page, request, 'cm-consent')
    await page.getByRole('tab', { name: '反馈' }).click()
    await page.getByLabel('提出一个产品建议').fill('希望周视图能显示标签颜色')
    const publish = page.getByRole('button', { name: '发布', exact: true })
    await expect(publish).toBeDisabled()
    await page.getByLabel('此建议可公开展示，不含个人信息').check()
    await publish.click()
    await expect(page.getByText('已提交')).toBeVisible()
    await expect(page.getByTestId('community-post')).toContainText('希望周视图能显示标签颜色')
  })

  test('private feedback needs ten characters', async ({ page, request }) => {
    await openCommunity(page, request, 'cm-private', '/community?tab=feedback')
    await page.getByRole('button', { name: '我的反馈' }).click()
    const field = page.getByLabel('私密反馈')
    const send = page.getByRole('button', { name: '私密提交' })
    await field.fill('一二三四五六七八九')
    await expect(send).toBeDisabled()
    await field.fill('一二三四五六七八九十')
    await send.click()
    await expect(page.getByText('已私密提交')).toBeVisible()
    await expect(page.getByTestId('my-feedback')).toContainText('一二三四五六七八九十')
  })

  test('a private-feedback message without feedbackId opens the conversation named in its id', async ({ page, request }) => {
    const { token } = await freshAccountSession(request, 'cm-thread')
    const made = await request.post(`${SERVICE}/api/feedback`, { headers: { authorization: `Bearer ${token}` }, data: { content: '导出的文件打不开，请帮忙看看' } })
    const id = (await made.json()).data.id
    await request.post(`${SERVICE}/__dev/feedback/${id}/reply`, { data: { content: '已定位问题，今晚修复' } })
    await page.route('**/api/community/messages', async (route) => {
      const answer = await route.fetch()
      const body = await answer.json()
      for (const m of body.data.messages) delete m.feedbackId
      await route.fulfill({ response: answer, json: body })
    })
    await handOff(page, token, '/community?tab=messages')
    await page.getByRole('button', { name: '查看并回复' }).click()
    const thread = page.getByTestId('feedback-thread')
    await expect(thread).toContainText('导出的文件打不开，请帮忙看看')
    await expect(thread).toContainText('管理员')
    await expect(thread).toContainText('已定位问题，今晚修复')
  })

  test('a post written as HTML shows as text', async ({ page, request }) => {
    let alerted = false
    page.on('dialog', (d) => { alerted = true; void d.dismiss() })
    await openCommunity(page, request, 'cm-xss')
    await page.getByLabel('分享你的想法').fill('<img src=x onerror=alert(1)>')
    await page.getByRole('button', { name: '发布', exact: true }).click()
    const card = page.getByTestId('community-post')
    await expect(card).toContainText('<img src=x onerror=alert(1)>')
    await expect(card.locator('img[src="x"]')).toHaveCount(0)
    expect(alerted).toBe(false)
  })

  test('a picture-only discussion is published, then liked and commented once it passed review', async ({ page, request }) => {
    await openCommunity(page, request, 'cm-image')
    const files = page.getByTestId('composer-files')
    const png = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=', 'base64')
    await files.setInputFiles({ name: 'a.png', mimeType: 'image/png', buffer: png })
    await files.setInputFiles({ name: 'b.gif', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') })
    await expect(page.getByRole('alert')).toHaveText('仅支持 JPG、PNG、WebP，每张不超过5MB。')
    await expect(page.getByRole('button', { name: /^移除第\d张图片$/ })).toHaveCount(1)
    const created = page.waitForResponse((r) => r.request().method() === 'POST' && r.url().endsWith('/api/community/posts'))
    await page.getByRole('button', { name: '发布', exact: true }).click()
    const postId = (await (await created).json()).data.post.id
    await expect(page.getByText('已提交')).toBeVisible()
    const mine = page.getByTestId('community-post')
    await expect(mine).toContainText('待审核')
    await expect(mine.getByRole('img', { name: '帖子附图' })).toBeVisible()
    await request.post(`${SERVICE}/__dev/community/posts/${postId}/status`, { data: { status: 'published' } })
    await page.getByRole('tab', { name: '讨论' }).click()
    const card = page.getByTestId('community-post').filter({ has: page.getByRole('img', { name: '帖子附图' }) }).first()
    await card.getByRole('button', { name: '点赞' }).click()
    await expect(card.getByRole('button', { name: '取消点赞 1' })).toBeVisible()
    await card.getByRole('button', { name: /^评论/ }).click()
    await expect(card.getByText('来聊两句吧')).toBeVisible()
    await card.getByPlaceholder('说说你的想法…').fill('  拍得真好  ')
    await card.getByRole('button', { name: '发送' }).click()
    await expect(card.getByRole('status')).toHaveText('已提交')
    await expect(card.locator('.cm-comments li')).toContainText('拍得真好')
  })

  test('the author answers an operator in the conversation under the feedback', async ({ page, request }) => {
    const { token } = await freshAccountSession(request, 'cm-reply')
    const made = await request.post(`${SERVICE}/api/feedback`, { headers: { authorization: `Bearer ${token}` }, data: { content: '同步之后记录重复了两条' } })
    await request.post(`${SERVICE}/__dev/feedback/${(await made.json()).data.id}/reply`, { data: { content: '请问是哪一天的记录？' } })
    await handOff(page, token, '/community?tab=feedback')
    await page.getByRole('button', { name: '我的反馈' }).click()
    const item = page.getByTestId('my-feedback')
    await expect(item).toContainText('处理中')
    await item.getByText('查看回复 / 继续追问').click()
    const thread = item.getByTestId('feedback-thread')
    await expect(thread).toContainText('请问是哪一天的记录？')
    await thread.getByLabel('继续追问').fill('  12月18日  ')
    await thread.getByRole('button', { name: '发送' }).click()
    await expect(thread.getByRole('status')).toHaveText('已发送')
    await expect(thread.locator('li').last()).toContainText('我')
    await expect(thread.locator('li').last()).toContainText('12月18日')
  })

  test('我的发布 holds own posts and private feedback newest first, and loads the next feedback page', async ({ page, request }) => {
    const { token } = await freshAccountSession(request, 'cm-mine')
    const headers = { authorization: `Bearer ${token}` }
    for (let i = 1; i <= 21; i++) {
      expect((await request.post(`${SERVICE}/api/feedback`, { headers, data: { content: `第${i}条反馈：导出的文件打不开` } })).ok()).toBe(true)
    }
    expect((await request.post(`${SERVICE}/api/community/posts`, { headers, data: { content: '最新的一条讨论' } })).ok()).toBe(true)
    await handOff(page, token, '/community')
    await page.getByRole('button', { name: '我的发布' }).click()
    const panel = page.getByTestId('community-panel')
    const items = panel.locator('[data-testid="community-post"], [data-testid="my-feedback"]')
    await expect(items).toHaveCount(21)
    await expect(items.first()).toContainText('最新的一条讨论')
    await panel.getByRole('button', { name: '加载更多' }).click()
    await expect(panel.getByTestId('my-feedback')).toHaveCount(21)
    await expect(panel.getByRole('button', { name: '加载更多' })).toHaveCount(0)
    await panel.getByRole('group', { name: '筛选' }).getByRole('button', { name: '讨论' }).click()
    await expect(items).toHaveCount(1)
    await panel.getByRole('group', { name: '筛选' }).getByRole('button', { name: '私密反馈' }).click()
    await expect(items).toHaveCount(21)
    await expect(panel.getByTestId('community-post')).toHaveCount(0)
  })

  test('a comment on one\'s post arrives as an unread message, is marked read on opening and shows the post', async ({ page, request }) => {
    const author = await freshAccountSession(request, 'cm-msg-a')
    const reader = await freshAccountSession(request, 'cm-msg-b')
    const as = (token: string) => ({ authorization: `Bearer ${token}` })
    const made = await request.post(`${SERVICE}/api/community/posts`, { headers: as(author.token), data: { content: '晨跑第一百天' } })
    const postId = (await made.json()).data.post.id
    await request.post(`${SERVICE}/__dev/community/posts/${postId}/status`, { data: { status: 'published' } })
    const said = await request.post(`${SERVICE}/api/community/posts/${postId}/comments`, { headers: as(reader.token), data: { content: '太厉害了' } })
    await request.post(`${SERVICE}/__dev/community/comments/${(await said.json()).data.id}/status`, { data: { status: 'published' } })
    await handOff(page, author.token, '/community?tab=messages')
    const item = page.locator('.cm-message').filter({ hasText: `${reader.nickname}评论了你的内容` })
    await expect(item).toContainText('未读')
    await expect(item).toContainText('太厉害了')
    const read = page.waitForRequest((r) => r.method() === 'POST' && r.url().endsWith('/api/community/messages/read'))
    await item.getByRole('button', { name: '查看内容' }).click()
    expect((await read).postDataJSON()).toEqual({ ids: [expect.stringMatching(/^interaction:/)] })
    const card = page.getByTestId('community-post')
    await expect(card).toContainText('晨跑第一百天')
    await expect(card.locator('.cm-comments')).toContainText('太厉害了')
    await page.getByRole('button', { name: '返回消息' }).click()
    await expect(item).not.toContainText('未读')
  })

  test('a failed access check keeps the panel shut until it is asked again', async ({ page, request }) => {
    const { token } = await freshAccountSession(request, 'cm-access')
    await injectFault(request, { method: 'GET', path: '/community/access', status: 503, body: { success: false, message: '交流暂时维护中' }, token })
    await handOff(page, token, '/community')
    const panel = page.getByTestId('community-panel')
    await expect(panel).toContainText('暂时无法打开交流')
    await expect(panel).toContainText('交流暂时维护中')
    await expect(panel.getByRole('tablist')).toHaveCount(0)
    await panel.getByRole('button', { name: '重新确认' }).click()
    await expect(panel.getByRole('tablist')).toBeVisible()
  })
})
